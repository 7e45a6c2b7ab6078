/*
 * Drives the upgrade dialog, for the couriers in nearly all tests, through its steps, prices,
 * milestones and video offers. Open builds a city at a given level and balance and brings up the
 * dialog; the tests then tap and compare level, money and diamonds. Without money, Buy leads to a
 * video offer, whose reward arrives later and must survive whatever happens to the dialog
 * meanwhile. The last test checks the milestone sums without a city.
 */
#include "core/adverts/AdsDealer.h"
#include "core/adverts/AdsHelper.h"
#include "core/text/LargeNumber.h"
#include "driver/Sight.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "location/upgrades/BuyUpgradesDialog.h"
#include "location/upgrades/UpgradeFigures.h"
#include "support/CityTest.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {
namespace {

constexpr double VideoSeconds = 6.5;

class UpgradeDialogTest : public CityTest {
protected:
    /// The couriers' first milestone is level 20, with 15 diamonds.
    void Open(int64_t level, double money) {
        BuildCity(game, {.floors = 1, .level = level});
        SetMoney(money);
        game.Tap("Delivering/Body/UpgradeSign");
        game.Wait(0.4);
    }

    static void SetMoney(double money) {
        // Emptying the balance first makes the result exactly the given sum. Adding one difference
        // to a huge balance could leave a rounding error.
        PlayerState::AppendMoneyCount(-PlayerState::GetMoneyCount());
        PlayerState::AppendMoneyCount(money);
    }

    // The price counts from the present level, so it has to be asked for again after each
    // purchase.
    static double PriceOf(int64_t levels) {
        return GameBalance::GetCalculatedUpgradeInfo(Roof().GetWorkplaceSetup(), *Roof().GetWorkplace(), levels).Price;
    }

    static int64_t Level() { return Roof().GetWorkplace()->Level; }
    static BuyUpgradesDialog* Shown() { return Find<BuyUpgradesDialog>(); }

    void Tap(const std::string& target) {
        game.Tap(target);
        game.Wait(0.4);
    }
};

TEST_F(UpgradeDialogTest, EachStepBuysWhatItShowsAndTheChoiceIsRemembered) {
    Open(1, 0);
    Tap("Step10");
    Tap("Buy");
    EXPECT_EQ(Level(), 1);

    // The exact price of ten levels takes level 1 to 11 and leaves nothing, so a price other than
    // the one shown would be noticed.
    SetMoney(PriceOf(10));
    Tap("Buy");
    EXPECT_EQ(Level(), 11);
    EXPECT_EQ(PlayerState::GetMoneyCount(), 0);

    Tap("StepMax");
    Tap("Close");
    EXPECT_EQ(game.TextOf("Delivering/Body/UpgradeSign"), "LVL 11");
    Tap("Delivering/Body/UpgradeSign");
    // One percent above the price of three levels is too little for a fourth, so the remembered
    // maximum step offers +3.
    SetMoney(PriceOf(3) * 1.01);
    EXPECT_EQ(game.TextOf("Frame/Level"), "LvL 11  +3");
    Tap("Buy");
    EXPECT_EQ(Level(), 14);
}

TEST_F(UpgradeDialogTest, AGainBelowTenShowsItsDecimals) {
    BuildCity(game, {.floors = 1, .level = 1});
    Tap("Floor1/Body/UpgradeSign");
    EXPECT_EQ(game.TextOf("Income/Value"), "1.67/s");
    EXPECT_EQ(game.TextOf("Income/Gain"), "+0.17/s");
    EXPECT_EQ(game.TextOf("Capacity/Gain"), "+1");
}

TEST_F(UpgradeDialogTest, TheLevelsAreWrittenInThePlayersLanguage) {
    // The locale is set before the city is built, so that the signs are written in it from the
    // start.
    Context::LocaleHelper().SetLocale("es");
    BuildCity(game, {.floors = 1, .level = 7});
    EXPECT_EQ(game.TextOf("Floor1/Body/UpgradeSign"), "NV. 7");
    Tap("Floor1/Body/UpgradeSign");
    EXPECT_EQ(game.TextOf("Frame/Level"), "Nv. 7  +1");
}

TEST_F(UpgradeDialogTest, TheVideoBadgeOfAnUpgradeThatCannotBePaidStandsClearOfThePriceAndTheName) {
    Open(1, 0);
    const std::vector<Sight::Thing> badge = Sight::Matching("Buy/Video");
    // With no badge found there would be nothing to compare, and front() needs at least one
    // element.
    ASSERT_FALSE(badge.empty());
    for (const char* part : {"Buy/Price", "Buy/Icon", "Buy/Label"})
        for (const Sight::Thing& thing : Sight::Matching(part))
            EXPECT_FALSE(badge.front().area.Overlaps(thing.area)) << thing.node->Path();
}

TEST_F(UpgradeDialogTest, AMilestonesDiamondsAreKeptWhenTheHintIsNeverTapped) {
    Open(19, 1e12);
    const int64_t before = PlayerState::GetDiamondsCount();
    Tap("Buy");
    EXPECT_TRUE(game.Sees("DiamondsHint"));
    // This second purchase happens with the hint still open, and the dialog then closes without
    // the hint ever being tapped.
    Tap("Buy");
    Tap("Close");
    game.Wait(5);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), before + 15);
    EXPECT_EQ(game.TextOf("TopBar/Diamonds"), std::to_string(before + 15));
}

TEST_F(UpgradeDialogTest, TheHintShowsOnlyUntilItIsTapped) {
    Open(19, 1e30);
    Tap("Buy");
    Tap("DiamondsHint/Confirm");
    // The levels run 19, 20, 70 and 120: one level that reaches the milestone, then two steps of
    // 50. The hint dismissed after the first must not return.
    Tap("Step50");
    Tap("Buy");
    Tap("Buy");
    EXPECT_EQ(Level(), 120);
    EXPECT_FALSE(game.Sees("DiamondsHint"));
}

TEST_F(UpgradeDialogTest, TheVideosLevelIsOneAndFreeWhateverHappensMeanwhile) {
    Open(5, 0);
    Tap("Buy");
    Tap("Positive");
    // While the video runs, the player becomes rich and the step changes to 10. The reward must
    // still be one level, 5 to 6, with the balance untouched.
    SetMoney(1e9);
    Shown()->GetNode().Find("Step10")->Require<Button>().Clicked();
    game.Wait(VideoSeconds);
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(PlayerState::GetMoneyCount(), 1e9);
}

TEST_F(UpgradeDialogTest, ARewardThatOutlivesTheDialogStillGivesLevelAndDiamonds) {
    Open(19, 0);
    const int64_t before = PlayerState::GetDiamondsCount();
    Tap("Buy");
    Tap("Positive");
    // The dialog goes before the video ends, so the reward cannot depend on it for the level or
    // for the milestone's diamonds.
    Shown()->Hide();
    game.Wait(VideoSeconds);
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), before + 15);
}

TEST_F(UpgradeDialogTest, ALockedDialogGoesOnlyAfterAPurchaseOrARefusal) {
    Open(5, 0);
    Shown()->SetTutorialState(true);
    // A tap beside the controls must leave a locked dialog open, or the taps that follow would
    // find no button.
    Tap("10 640");
    Tap("Buy");
    Tap("Positive");
    // Accepting the video does not close the dialog yet; it goes once the level has been given.
    ASSERT_NE(Shown(), nullptr);
    game.Wait(VideoSeconds);
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(Shown(), nullptr);

    Roof().ShowUpgradesDialog(true);
    game.Wait(0.4);
    Tap("Buy");
    Tap("Negative");
    EXPECT_EQ(Shown(), nullptr);
    // A refusal starts the dealer's delay, during which no video is offered.
    EXPECT_TRUE(Context::AdsHelper().Dealer().InSkipDelay());
}

TEST_F(UpgradeDialogTest, WithoutTheMoneyTheButtonIsAvailableOnlyWhileItOffersAVideo) {
    Open(120, 0);
    const Button& buy = Shown()->GetNode().Find("Frame/Buy")->Require<Button>();
    // At one level the button stays available with no money because it offers a video. A step of
    // ten has no such offer, so there the button is barred.
    EXPECT_TRUE(buy.interactable);
    Tap("Step10");
    EXPECT_FALSE(buy.interactable);
    EXPECT_EQ(game.TextOf("Buy/Price"), LargeNumber::ToString(PriceOf(10)));

    Tap("Step1");
    Tap("Buy");
    Tap("Negative");
    EXPECT_FALSE(buy.interactable) << "a refused video is not offered again at once";
    game.Wait(AdsDealer::SkipDelaySeconds + 1);
    EXPECT_TRUE(buy.interactable);
    // The gain may be negative and has at most two decimals.
    EXPECT_THAT(game.TextOf("Duration/Gain"), testing::MatchesRegex(R"(-?[0-9]+(\.[0-9][0-9]?)?)"));
}

TEST(MilestoneOutlookTest, CountsWhatThePurchaseReachesAndFillsTheBars) {
    struct Case {
        int64_t level, levels, reached;
        float progress, nextProgress;
    };
    // A floor's milestones are 10, 50, 100, 200 and 400.
    for (const Case& c :
         {Case{10, 10, 0, 0, 0.25f}, {49, 1, 1, 0.975f, 1}, {30, 80, 2, 0.5f, 0.5f}, {400, 50, 0, 1, 0}}) {
        Robbery floor;
        floor.Level = c.level;
        const auto outlook = MilestoneOutlook::Of(floor, c.levels);
        EXPECT_EQ(outlook.reached, c.reached) << c.level;
        // Each milestone of a floor is worth 2 diamonds.
        EXPECT_EQ(outlook.diamonds, 2 * c.reached) << c.level;
        EXPECT_FLOAT_EQ(outlook.progress, c.progress) << c.level;
        EXPECT_FLOAT_EQ(outlook.nextProgress, c.nextProgress) << c.level;
    }
}

} // namespace
} // namespace Vorsa
