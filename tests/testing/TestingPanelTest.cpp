/*
 * Plays a running city through its testing panel and compares the game's state with what the panel
 * promised: balances, capacity boosts, locations, locks and adverts. The TestingPanel fixture
 * starts the game with the panel's option on and opens it, while the one test on plain CityTest
 * covers a game without that option. Taps act on the game, and the checks then read the economy's
 * static helpers rather than the screen.
 */
#include "core/adverts/AdsHelper.h"
#include "economy/balance/LocationUtils.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/wallet/PlayerState.h"
#include "story/locks/LockUtils.h"
#include "support/CityTest.h"

namespace Vorsa {
namespace {

class TestingPanel : public CityTest {
protected:
    TestingPanel() : CityTest({.testingPanel = true}) { game.Run("tap Testing/Open\nwait 0.5"); }
};

TEST_F(CityTest, HasNoTestingPanelUnlessAskedFor) { EXPECT_FALSE(game.Sees("Testing/Open")); }

TEST_F(TestingPanel, BalancesGrowWithoutOverflowAndClear) {
    game.Run("tap Money/Remove\ntap Money/Add\ntap Money/Add");
    // The balance is removed first because the city may start with money of its own; only from
    // zero do two taps give this exact sum.
    EXPECT_DOUBLE_EQ(PlayerState::GetMoneyCount(), 1.0000000002e20);
    // Forty more taps push both balances to their limits: the double must not turn into infinity,
    // and the 64-bit diamonds must stop at INT64_MAX instead of wrapping to a negative number.
    for (int tap = 0; tap < 40; ++tap) game.Run("tap Money/Add\ntap Diamonds/Add");
    EXPECT_TRUE(std::isfinite(PlayerState::GetMoneyCount()));
    EXPECT_EQ(PlayerState::GetDiamondsCount(), INT64_MAX);
    game.Run("tap Money/Remove\ntap Diamonds/Remove");
    EXPECT_EQ(PlayerState::GetMoneyCount(), 0);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), 0);
}

TEST_F(TestingPanel, ClearedBoostsStayClearedAfterASceneLoad) {
    VorsaContext::GlobalCapacityBoostController().AssignCapacityBoostRate(GlobalCapacityBoostType::Roulette, {600, 5});
    game.Tap("Clear Capacity Boosts/Run");
    // The rate is read only after a load, since a boost cleared in memory but left in the store
    // would come back here.
    game.LoadScene("MainScene");
    EXPECT_EQ(GlobalCapacityBoostController::currentBoostRate(), 1);
}

TEST_F(TestingPanel, UnlocksEverythingAndClearingMakesANewGameAtOnce) {
    // Closed beforehand, so that the switch alone can account for the Runner being available
    // below.
    LockUtils::CloseGameExtension(LockType::Runner);
    game.Tap("Tabs/Locations");
    game.Tap("Unlock All Buyable Locations/Switch");
    game.Tap("Unlock All Special Locations/Switch");
    EXPECT_TRUE(LocationUtils::GetLocation(LocationType::Desert)->Purchased);
    EXPECT_TRUE(LockUtils::IsAvailable(LockType::Runner));

    game.Tap("Tabs/Data");
    game.Tap("Clear Data/Run");
    game.Wait(1);
    EXPECT_FALSE(LocationUtils::GetLocation(LocationType::Desert)->Purchased);
    EXPECT_FALSE(LockUtils::IsAvailable(LockType::Runner));
    EXPECT_TRUE(game.Sees("dialog_testing"));
}

TEST_F(TestingPanel, TestModeReplacesAnAdvertWithADialogThatPays) {
    game.Tap("Tabs/SideButtons");
    game.Tap("Testing Mode/Switch");
    // The panel is closed before the advert is asked for, which leaves the Neutral button to the
    // dialog that stands in for the video.
    game.Tap("dialog_testing/Frame/Close");
    bool paid = false;
    Context::AdsHelper().PlayRewardedVideo([&] { paid = true; });
    game.Run("wait 0.5\ntap Neutral");
    EXPECT_TRUE(paid);
}

} // namespace
} // namespace Vorsa
