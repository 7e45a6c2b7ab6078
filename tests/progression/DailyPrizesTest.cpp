/*
 * Plays the daily prize calendar through its buttons while the tests move the clock, and checks
 * the run of days, the extras and the task tied to them. TakeTodaysPrize collects and NextDay
 * moves time on, so two NextDay calls with no prize taken between them make a missed day. The last
 * test covers the calendar opening by itself at launch.
 */
#include "core/scenes/LocationType.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Task.h"
#include "progression/RewardsTest.h"
#include "progression/daily/DailyPrizeUtils.h"

namespace Vorsa {
namespace {

class DailyPrizesTest : public RewardsTest {
protected:
    void TakeTodaysPrize() { game.Run("tap Events/Daily\nwait 0.4\ntap Take\nwait 0.5\ntap Collect\nwait 1.5"); }
    void NextDay() { game.GetClock().Advance(86400); }

    static bool IsTaskComplete(int row) {
        return std::ranges::any_of(Store().Get<Task>(),
                                   [row](auto& task) { return task->SetupNumber == row && task->Completed; });
    }
};

TEST_F(DailyPrizesTest, ARunOfThirtyFiveDaysAfterAMissedOne) {
    TakeTodaysPrize();
    NextDay();
    TakeTodaysPrize();
    ASSERT_EQ(DailyPrizeUtils::GetPrizeDay(), 3);
    NextDay();
    SetDiamonds(0);

    for (int day = 1; day <= 35; ++day) {
        // The day before the loop passed without its prize, so this advance breaks the run. The
        // first prize taken here therefore brings the prize day to 2 instead of 4.
        NextDay();
        if (day == 7)
            game.Run("tap Events/Daily\nwait 0.4\ntap Extra7/TakeExtra\nexpect-no Extra7/TakeExtra\ntap Close");
        if (day == 8) game.Run("tap BottomBar/Tasks\nwait 0.4\ntap CareerTab\ntap Close");
        // Looked at before the day's prize is taken: on day 29 just 28 prizes of this run have
        // been collected, and that must be enough.
        EXPECT_EQ(IsTaskComplete(146), day > 28) << "the task for 28 days in a row, on day " << day;
        TakeTodaysPrize();
        ASSERT_EQ(DailyPrizeUtils::GetPrizeDay(), day + 1);
    }
    EXPECT_EQ(Diamonds(), 5 * 10 + 15 + 30 + 50 + 75 + 150) << "the last day pays the extras that were left";
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 5);

    Press("Events/Daily");
    EXPECT_EQ(game.TextOf("RunDay"), "1d");
    EXPECT_FALSE(DailyPrizeUtils::IsExtraRewardCollected(DailyPrizeExtraRewardType::REWARD_7D));
}

TEST_F(DailyPrizesTest, DaysTurnAtMidnightAndAClockSetBackRestartsTheRunWhenTheCalendarOpens) {
    TakeTodaysPrize();
    Press("Events/Daily");
    EXPECT_FALSE(game.Sees("Take"));
    EXPECT_TRUE(game.Sees("Wait/Timer"));
    Press("Close");

    // Play starts at about noon, so twelve hours are enough to cross midnight, although no full
    // day has passed since the last prize.
    game.GetClock().Advance(12 * 3600);
    EXPECT_TRUE(DailyPrizeUtils::HasPrize());
    TakeTodaysPrize();
    DailyPrizeUtils::SetExtraRewardCollected(DailyPrizeExtraRewardType::REWARD_7D);

    // From just after midnight this returns to the evening before, earlier than the prize already
    // taken. The run falls back to day 1, but the mark on the extra stays.
    game.GetClock().Advance(-3600);
    DailyPrizeUtils::UpdatePrizeTimes();
    EXPECT_FALSE(DailyPrizeUtils::HasPrize());
    EXPECT_EQ(DailyPrizeUtils::GetPrizeDay(), 1);
    EXPECT_TRUE(DailyPrizeUtils::IsExtraRewardCollected(DailyPrizeExtraRewardType::REWARD_7D));

    // A few seconds back during play, as a time sync does, with the calendar open and with it shut: the run is
    // looked at again only when the calendar opens, and by then the clock has passed the prize's time again.
    NextDay();
    TakeTodaysPrize();
    Press("Events/Daily");
    EXPECT_EQ(game.TextOf("RunDay"), "2d");
    const int64_t run = Store().GetLong("PrizeUtils_days_in_row");
    game.Run("clock -5\nwait 0.3");
    EXPECT_EQ(game.TextOf("RunDay"), "2d");
    // Both ways end ahead of the prize's time: the first waits 6 seconds after the 5 lost above,
    // the second loses 5 more and waits 6 again.
    for (const char* play : {"tap Close\nwait 6", "tap Close\nclock -5\nwait 6"}) {
        game.Run(play);
        Press("Events/Daily");
        EXPECT_EQ(game.TextOf("RunDay"), "2d") << play;
    }
    EXPECT_EQ(Store().GetLong("PrizeUtils_days_in_row"), run);
}

TEST_F(DailyPrizesTest, TheCalendarOpensByItselfOnceTheCityHasTwoFloors) {
    EXPECT_FALSE(game.Sees("dialog_daily_prizes/Frame"));
    Syndicate::Found(LocationType::City, 2);
    Relaunch();
    game.Run("tap Take\nwait 0.1");
    Relaunch();
    EXPECT_EQ(DailyPrizeUtils::GetPrizeDay(), 2) << "quitting collects the prize on screen";
    EXPECT_FALSE(game.Sees("dialog_daily_prizes/Frame"));
}

} // namespace

} // namespace Vorsa
