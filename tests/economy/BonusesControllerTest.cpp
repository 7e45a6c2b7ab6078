/*
 * Checks how timed bonuses start, add up, extend, run out and survive restarts, with one
 * controller built from a small inline node and driven by the game clock. Bonuses go from the
 * store's inventory to the controller through SetLocationBonus; the tests then move the clock and
 * read the summed multiplier. Where the controller asks the player something, a button tap gives
 * the answer. After a relaunch Enter has to run again, because it builds the controller that the
 * tests go on to use.
 */
#include "economy/bonuses/BonusesController.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "economy/EconomyTest.h"
#include "economy/balance/LocationUtils.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"

namespace Vorsa {

namespace {

constexpr int64_t BonusSeconds = 600;

/// Of a known length, however the catalogue is tuned.
std::shared_ptr<Bonus> GiveBonus(BonusType type, int64_t seconds = BonusSeconds) {
    auto bonus = Syndicate::GiveBonus(type);
    bonus->Duration = seconds * TicksPerSecond;
    return bonus;
}

/// The City's controller alone, on the map, where nothing else hands out bonuses.
class BonusesControllerTest : public EconomyTest {
protected:
    BonusesControllerTest() { Enter(); }

    void Enter() {
        game.LoadScene("MapScene");
        const Value& node = PerRun<ContentLibrary>().Define(
            "bonuses",
            "{TimeRewindController: {_locationType: City}, BonusesController: {_bonusesSetup: Config/Bonuses}}");
        bonuses = &Template(node).Instantiate<BonusesController>();
        bonuses->Init(LocationUtils::GetLocation(LocationType::City));
    }

    // The frame after the clock jump lets the controller act on the new time before the sum is
    // read; 0 means that no bonus is running.
    int MultiplierAfter(double seconds) {
        game.GetClock().Advance(seconds);
        game.RunFrame();
        return bonuses->GetActiveBonusesMultipliers();
    }

    // Gives the first match, or null when the player holds none of that type.
    static std::shared_ptr<Bonus> InInventory(BonusType type) {
        const BonusList inventory = Store().GetAvailableBonuses();
        const auto found = std::ranges::find(inventory, type, &Bonus::Type);
        return found != inventory.end() ? *found : nullptr;
    }

    // The half second lets the question appear before the tap; it also counts against the time
    // left of running bonuses.
    void Answer(const char* button) {
        game.Wait(0.5);
        game.Tap(button);
    }

    Ref<BonusesController> bonuses;
};

// Multipliers add up: 4 + 50 = 54 at 299 s. At 301 s the 300 s bonus is over, the sum falls to 4
// and the floor's BonusId moves to the bonus still running; at 601 s that one is gone too and the
// id returns to 0.
TEST_F(BonusesControllerTest, AWorkplaceNamesTheLastBonusStillRunning) {
    Syndicate::Found(LocationType::City, 1);
    const auto floor = Store().GetRobberyWorkplace(LocationType::City, 1);
    const auto longer = GiveBonus(BonusType::Bonus4);
    const auto shorter = GiveBonus(BonusType::Bonus50, 300);
    bonuses->SetLocationBonus(longer);
    bonuses->SetLocationBonus(shorter);
    floor->BonusId = shorter->Id;
    EXPECT_EQ(MultiplierAfter(299), 54);
    EXPECT_EQ(MultiplierAfter(2), 4);
    EXPECT_EQ(floor->BonusId, longer->Id);
    EXPECT_EQ(MultiplierAfter(300), 0);
    EXPECT_EQ(floor->BonusId, 0);
}

TEST_F(BonusesControllerTest, ASecondOfOneTypeExtendsTheFirstOnlyIfThePlayerAgrees) {
    bonuses->SetLocationBonus(GiveBonus(BonusType::Bonus4));
    const auto second = GiveBonus(BonusType::Bonus4);
    bonuses->SetLocationBonus(second);
    Answer("Negative");
    EXPECT_EQ(InInventory(BonusType::Bonus4), second);

    bonuses->SetLocationBonus(second);
    Answer("Positive");
    EXPECT_FALSE(InInventory(BonusType::Bonus4));
    const Bonus catalogued(*VorsaContext::SettingsHolder().BonusesSetup->Find(BonusType::Bonus4));
    // The extension adds the catalogue's duration, not the 600 s set on the second bonus. The two
    // answers have already used about a second, so this reading falls just short of the joint end
    // and five more seconds pass it.
    EXPECT_EQ(MultiplierAfter(static_cast<double>(BonusSeconds + catalogued.Duration / TicksPerSecond - 5)), 4);
    EXPECT_EQ(MultiplierAfter(5), 0);
}

TEST_F(BonusesControllerTest, AgreeingAfterTheFirstHasEndedStartsTheSecond) {
    bonuses->SetLocationBonus(GiveBonus(BonusType::Bonus4));
    const auto second = GiveBonus(BonusType::Bonus4);
    bonuses->SetLocationBonus(second);
    // The question stays open while the first bonus runs out at 600 s, so the late yes finds
    // nothing left to extend.
    EXPECT_EQ(MultiplierAfter(BonusSeconds + 1), 0);
    Answer("Positive");
    EXPECT_THAT(bonuses->ActiveBonuses(), testing::ElementsAre(second));
    EXPECT_THAT(Store().GetActiveBonuses(*LocationUtils::GetLocation(LocationType::City)),
                testing::ElementsAre(second));
}

TEST_F(BonusesControllerTest, NeitherARelaunchNorAClockSetBackChangesTheTimeLeft) {
    bonuses->SetLocationBonus(GiveBonus(BonusType::Bonus4));
    game.Away(-7200);
    Relaunch(-86400);
    Enter();
    Relaunch(100);
    Enter();
    // Negative absences count as no time at all, so only the 100 s one is deducted: 100 + 498 =
    // 598 s leaves the bonus running and 4 s more ends it. The margin of 2 s absorbs the short
    // waits of the relaunches.
    EXPECT_EQ(MultiplierAfter(BonusSeconds - 102), 4);
    EXPECT_EQ(MultiplierAfter(4), 0);
}

TEST_F(BonusesControllerTest, AClockSetBackDuringPlayChangesNoTimeLeftOfBonusesOrBoosts) {
    constexpr double Year = 365 * 86400.0;
    bonuses->SetLocationBonus(GiveBonus(BonusType::Bonus4));
    VorsaContext::GlobalCapacityBoostController().AssignCapacityBoostRate(GlobalCapacityBoostType::Helicopter,
                                                                          GlobalCapacityBoost(600, 10));
    // The year taken back must neither end the bonus nor lengthen it: 1 s away plus 597 s is still
    // within its 600 s, and the last 4 s go past them.
    EXPECT_EQ(MultiplierAfter(-Year), 4);
    game.Away(1);
    EXPECT_NEAR(GlobalCapacityBoostController::currentBoost().LeftoverDurationSecs(), 599, 1);
    EXPECT_EQ(MultiplierAfter(BonusSeconds - 3), 4);
    EXPECT_EQ(MultiplierAfter(4), 0);
}

TEST_F(BonusesControllerTest, AdvertsEarnATypeItsCountOfTimesBetweenCooldowns) {
    const BonusData entry = *VorsaContext::SettingsHolder().BonusesSetup->Find(BonusType::Bonus5);
    // Takes rewarded bonuses until a check brings no more. The check inside the loop runs while
    // one is still held, and the total must come out at AdsCount all the same; the limit of 99
    // ends the loop if the supply never dries up.
    const auto takeAll = [&] {
        int taken = 0;
        for (; bonuses->CheckRewardedBonus(), InInventory(entry.Type) && taken < 99; ++taken) {
            bonuses->CheckRewardedBonus();
            EXPECT_TRUE(InInventory(entry.Type)->IsRewarded);
            Store().Delete(InInventory(entry.Type));
        }
        return taken;
    };
    EXPECT_EQ(takeAll(), entry.AdsCount);
    Relaunch(static_cast<double>(entry.AdsCooldownSeconds) - 5);
    Enter();
    EXPECT_EQ(takeAll(), 0);
    game.GetClock().Advance(5);
    EXPECT_EQ(takeAll(), entry.AdsCount);
}

TEST_F(BonusesControllerTest, TheTimerShownIsTheOneThatEndsFirst) {
    VorsaContext::GlobalCapacityBoostController().AssignCapacityBoostRate(GlobalCapacityBoostType::Helicopter,
                                                                          {400, 7});
    EXPECT_EQ(bonuses->FindMinTimer().CapacityRatio, 7);
    bonuses->SetLocationBonus(GiveBonus(BonusType::Bonus4));
    EXPECT_EQ(bonuses->FindMinTimer().CapacityRatio, 7);

    Messenger::Broadcast(
        MessageKeys::RouletteBonusGifted,
        Bundle().Set(MessageKeys::RouletteBonusGifted, BonusType::Bonus50).Set(MessageKeys::BonusValue, int64_t{120}));
    bonuses->SetLocationBonus(InInventory(BonusType::Bonus50));
    // BonusValue is in seconds, so this bonus ends before the 400 s boost and the 600 s Bonus4.
    // Exact equality works because the clock does not move between start and check.
    EXPECT_EQ(bonuses->FindMinTimer().EndTime(), UtcNow() + 2 * TicksPerMinute);
}

} // namespace

} // namespace Vorsa
