/*
 * Stores time stamps, steps the game's clock by script and checks that the stamps move with it, so
 * that the time already waited stays the same. Two kinds of stamp are expected to stay where they
 * are: a zero, and those of a hunt that is under way.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/records/WantedPerson.h"
#include "location/hud/LocationInterface.h"
#include "progression/chests/CollectionChestView.h"
#include "progression/wheel/RouletteDialog.h"
#include "support/GameTest.h"

namespace Vorsa {
namespace {

// In ticks, the same span as the 31536000 seconds (365 * 86400) by which the script moves the
// clock.
constexpr int64_t Year = 365 * TicksPerDay;

class ClockStampsTest : public GameTest {
protected:
    ClockStampsTest() {
        game.UntilScene("MainScene");
        game.LoadScene("MapScene");
    }
};

TEST_F(ClockStampsTest, AClockSetBackDuringPlayKeepsEveryWaitWhateverSceneIsShown) {
    const std::string city = "City";
    const std::vector<std::string> waits{
        RouletteDialog::LAST_ROTATION_TIME_PREF,
        CollectionChestView::CHEST_LAST_ADS_TIME + std::string("GOLD"),
        "AttemptController_miniGame_time_RUNNER",
        city + LocationInterface::LAST_SPEED_UP_TIME,
        city + LocationInterface::LAST_UPGRADE_DISCOUNT_TIME,
        "upgrade_ads_time",
        "reward_bonus_delay_start_timeBonus5",
        "AdsDealer.AdsRechargeKey",
        "DailySurpriseUtils_last_regular_surprise_time",
        "DailySurpriseUtils_last_special_surprise_time",
        "BossTutorialController_boss_prize_tutorial_date",
    };
    DataHelper& data = Context::DataHelper();
    // The one moment from which the expected values below are reckoned.
    const int64_t start = UtcNow();
    for (const auto& key : waits) data.SetLong(key, start);
    data.SetLong("AttemptController_miniGame_time_ESCAPE", 0);
    // A hunt on offer, and one under way, which the hunt scene guards when it is entered.
    const auto hunt = [&](int id, int64_t started) {
        auto person = std::make_shared<WantedPerson>();
        person->Id = id;
        person->CreateTime = start;
        person->OperationStartTime = started;
        data.Set(person);
        // Looks the record up again at each call and returns a copy, so that the checks see what
        // the store holds at that moment.
        return [&data, id] { return *data.Get<WantedPerson>(id); };
    };
    const auto offered = hunt(1, 0);
    const auto running = hunt(2, start);

    game.Run("clock -31536000\nwait 0.3");
    // Less the frame that passed in between.
    for (const auto& key : waits) EXPECT_NEAR(data.GetLong(key), start - Year, TicksPerSecond) << key;
    EXPECT_EQ(data.GetLong("AttemptController_miniGame_time_ESCAPE"), 0) << "a wait not begun";
    // This hunt has no operation start, so its creation time follows the clock; the running one
    // keeps both its stamps to the tick.
    EXPECT_NEAR(offered().CreateTime, start - Year, TicksPerSecond);
    EXPECT_EQ(running().CreateTime, start);
    EXPECT_EQ(running().OperationStartTime, start);

    // Put right, the clock takes the waits back with it; a step of a second or two is the machine's own correction.
    game.Run("clock 31536000\nwait 0.3\nclock -2\nwait 0.3\nclock 2\nwait 0.3");
    // The steps of -2 and 2 cancel out. A stamp that had followed only one of them would be two
    // seconds off, beyond the tolerance of one.
    for (const auto& key : waits) EXPECT_NEAR(data.GetLong(key), start, TicksPerSecond) << key;
    EXPECT_NEAR(offered().CreateTime, start, TicksPerSecond);
}

} // namespace
} // namespace Vorsa
