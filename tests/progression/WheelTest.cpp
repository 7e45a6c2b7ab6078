/*
 * Checks the prize wheel from the weighted draw to the payment, its limit of three spins with the
 * wait that follows, and the way the wheel first appears. A spin starts only when its video has
 * ended, and it pays when the reel stops or when something interrupts it. Tests that need a known
 * result open a wheel with a single slot, and winnings are compared in seconds, so money and
 * bonuses can share the same checks.
 */
#include "core/Context.h"
#include "core/scenes/SceneLoader.h"
#include "economy/income/IncomeUtils.h"
#include "economy/prizes/PrizeType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Read.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "platform/Clock.h"
#include "progression/RewardsTest.h"
#include "progression/wheel/AttemptPrizeViews.h"
#include "progression/wheel/RouletteButtonController.h"
#include "progression/wheel/RouletteDialog.h"
#include "progression/wheel/RouletteItemView.h"
#include "progression/wheel/RoulettePrizesConfig.h"
#include "story/locks/LockType.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {
namespace {

class WheelTest : public RewardsTest {
protected:
    static constexpr double SpinSeconds = 5;

    // Returns when the video is over and the reel is turning, so callers still have SpinSeconds to
    // wait before the prize is paid.
    void StartSpin() {
        game.Tap("Spin");
        game.Wait(VideoSeconds);
    }

    /// Opens a wheel that has only this slot.
    void ShowWheelOf(const std::string& slot) {
        // Builds on the real dialog and replaces only its prizes. With one slot of positive weight
        // the draw has a single possible result.
        const auto& wheel = PerRun<ContentLibrary>().Define(
            "wheel", "{from: Dialogs/dialog_roulette, RouletteDialog: {_roulettePrizesConfig: {RoulettePrizes: [" +
                         slot + "]}}}");
        Dialogs().ShowDialog(Template(wheel).Instantiate<Dialog>(FindWithTag("UiParentRect")));
        game.Wait(0.5);
    }

    /// Money and bonuses alike, as the seconds that the slots show.
    static double SecondsWon() {
        // The wheel pays 100 for each second of money, so dividing by that puts cash on the same
        // scale as the bonuses' durations.
        double seconds = Cash() / 100;
        for (const auto& bonus : Stash()) seconds += static_cast<double>(bonus->Duration / TicksPerSecond);
        return seconds;
    }
};

TEST(RouletteDrawTest, ARollFallsOnASlotByWeight) {
    const RoulettePrizesConfig wheel{{{.DropChance = 1}, {.DropChance = 1}, {.DropChance = 2}, {.DropChance = 0}}};
    // The weights add up to 4. A roll of 0.25 reaches 1, the end of the first slot, and belongs to
    // the second. A roll of 1.0 reaches 4 and must stay on the third, never on the last, whose
    // weight is 0.
    for (const auto& [roll, slot] : {std::pair(0.0f, 0U), {0.25f, 1}, {0.5f, 2}, {1.0f, 2}})
        EXPECT_EQ(wheel.SlotAt(roll), slot) << roll;
    // A wheel whose only slot has no weight gives no slot at all.
    EXPECT_FALSE(RoulettePrizesConfig{{RoulettePrize{}}}.SlotAt(0.5f));
}

TEST_F(WheelTest, ThreeSpinsPayTheSlotAtTheTopAndThenItWaitsEightHours) {
    EXPECT_EQ(RouletteItemView::DurationText(3600), "60 min");
    // Hours are cut, not rounded: 5400 seconds are an hour and a half.
    EXPECT_EQ(RouletteItemView::DurationText(5400), "1 h");
    const auto& slots = LoadConfig<RoulettePrizesConfig>("Config/RoulettePrizes").RoulettePrizes;
    Press("Events/Wheel");
    for (int left = 2; left >= 0; --left) {
        const double before = SecondsWon();
        StartSpin();
        // Taps during the spin must neither close the dialog nor start another spin, and nothing
        // may be paid before the reel stops.
        game.Run("tap Close\ntap Spin");
        EXPECT_EQ(SecondsWon(), before);
        game.Wait(SpinSeconds);

        // Ten slots take 36 degrees each, and whole turns drop out: a rotation of 1152 degrees
        // gives 32, which is slot 2.
        const auto top = std::lround(Find<RouletteDialog>()->GetNode().Find("Reel")->Rotation() / 36) % 10;
        EXPECT_DOUBLE_EQ(SecondsWon() - before, static_cast<double>(slots.at(top).TimeSeconds));
        EXPECT_EQ(game.TextOf("Attempts"), "Spins left: " + std::to_string(left));
    }

    // A clock set back during play and put right between launches does not shorten the wait.
    game.Run("clock -31536000\nwait 0.3");
    // Together with the year lost and the 0.3 seconds waited, this leaves the clock about 30
    // seconds short of eight hours, less the moments since the last spin. The 30 seconds added
    // below complete the wait.
    Relaunch(31536000 + 8 * 3600 - 30.3);
    Press("Events/Wheel");
    EXPECT_TRUE(game.Sees("Spin/Timer"));
    game.Run("clock 30\nwait 0.3");
    EXPECT_EQ(game.TextOf("Attempts"), "Spins left: 3");
}

TEST_F(WheelTest, AnInterruptedSpinStillPays) {
    // One way ends the whole session and the other only replaces the scene. In both the reel never
    // stops on screen, yet the 90 seconds must be paid.
    const std::function<void()> interruptions[] = {[&] { Relaunch(); },
                                                   [&] { Context::SceneLoader().LoadScene("MainScene"); }};
    for (const auto& interrupt : interruptions) {
        const double before = SecondsWon();
        ShowWheelOf("{PrizeType: Bonus, BonusType: Bonus3, TimeSeconds: 90, DropChance: 1}");
        StartSpin();
        interrupt();
        game.Wait(0.5);
        EXPECT_DOUBLE_EQ(SecondsWon(), before + 90);
    }
    Press("Events/Wheel");
    // The two wheels with one slot used up attempts of the same count that the ordinary wheel
    // reads, so one of three is left.
    EXPECT_EQ(game.TextOf("Attempts"), "Spins left: 1");
}

TEST_F(WheelTest, MoneyIsNotCutTo64Bits) {
    ShowWheelOf("{PrizeType: Money, TimeSeconds: 1000000000000000000, DropChance: 1}");
    StartSpin();
    game.Wait(SpinSeconds);
    // The slot's seconds still fit into 64 bits, but at 100 each they make 1e20, above the limit
    // of about 9.2e18, so the product has to be a double.
    EXPECT_DOUBLE_EQ(Cash(), 1e20);
}

TEST_F(WheelTest, TheHelicopterBringsTheWheelOnce) {
    // The fixture opens every lock and marks the wheel as already brought. Both must be undone
    // before the relaunch for the helicopter to come.
    LockUtils::CloseGameExtension(LockType::EnableButtonRoulette);
    Store().SetLong(RouletteButtonController::ROULETTE_IS_OPENED, 0);
    Relaunch();
    game.Wait(14);
    EXPECT_FALSE(game.CanTap("Events/Wheel"));
    game.Until("WheelHelicopter/Craft/Body", 13);
    game.Wait(7);
    EXPECT_TRUE(game.CanTap("Events/Wheel"));
    EXPECT_TRUE(LockUtils::IsAvailable(LockType::EnableButtonRoulette));

    Relaunch();
    EXPECT_TRUE(game.CanTap("Events/Wheel"));
    // Covers the 14 and 13 seconds within which the helicopter came the first time, so running out
    // of time here proves that it stays away.
    EXPECT_THROW(game.Until("WheelHelicopter/Craft/Body", 27), std::exception);
}

TEST_F(WheelTest, AttemptSlotsGrowWithTheAttemptAndKeepTheirPrizeForAnyOther) {
    const Node& slot = Template(PerRun<ContentLibrary>().Define("slot", R"(
        Image: {}
        Label: {}
        DiamondPrizeRoullette: {_countText: .}
        RouletteSkullView: {_image: ., _countText: ., _locationDataContainer: Config/Locations}
        RoulletteChestPrizeView: {_image: ., _sprites: {PLATINUM: Prizes/platinum_chest}}
        RouletteBonusView: {_image: ., _valueText: ., _bonusesSetup: Config/Bonuses}
        RouletteSetPrizeView: {_image: ., _bonusesSetup: Config/Bonuses})"))
                           .Instantiate();
    // The skull's prize is measured in income, so a floor has to be earning, or an amount of zero
    // would pass the check.
    Syndicate::Found(LocationType::City, 1);
    slot.Require<RouletteSkullView>().Setup(1);
    // An attempt of -1 follows the third and must give the same amounts instead of failing.
    for (const int attempt : {2, 3, -1}) {
        slot.Require<RouletteSkullView>().Setup(attempt);
        slot.Require<RoulletteChestPrizeView>().Setup(attempt);
        EXPECT_EQ(slot.Require<RouletteSkullView>().MoneyCount(),
                  180 * IncomeUtils::GetGlobalActiveIncomePerSecond(Syndicate::Locations()));
        EXPECT_EQ(slot.Require<RoulletteChestPrizeView>().ChestType(), ChestType::PLATINUM);
        slot.Require<DiamondPrizeRoullette>().Setup(attempt);
        slot.Require<RouletteBonusView>().Setup(attempt);
        slot.Require<RouletteSetPrizeView>().Setup(attempt);
        EXPECT_EQ(slot.Require<DiamondPrizeRoullette>().DiamondsCount(), 15);
        // The view returns a pointer into the catalogue, where addresses rise with the index, so
        // this asks for entry 6 or a later one.
        EXPECT_GE(slot.Require<RouletteBonusView>().BonusData(), &Catalogue().BonusesData[6]);
        EXPECT_GE(slot.Require<RouletteSetPrizeView>().BonusSetData(), &Catalogue().BonusesSetData[6]);
    }
}

} // namespace

} // namespace Vorsa
