/*
 * Checks a countdown and two number counters that share one node and write to the same label, so a
 * test drives one of them and reads the label's text. Expected texts follow from the game's clock,
 * which game.Wait moves on and one test sets back.
 */
#include "engine/render/Label.h"
#include "support/StageTest.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/counters/CounterText.h"

namespace Vorsa {
namespace {

class CountersTest : public StageTest {
protected:
    const std::string& Shown() const { return node.Require<Label>().Text(); }
    int64_t Now() { return game.GetClock().UtcTicks(); }

    // Must stay above the two references below: members are initialised in the order of
    // declaration, and both are looked up in this node.
    Node& node = Make("{Label: {}, LocalizedText: {}, CountdownTimer: {}, CounterText: {}, DoubleCounterText: {}}");
    CountdownTimer& timer = node.Require<CountdownTimer>();
    CounterText& counter = node.Require<CounterText>();
};

TEST_F(CountersTest, ACountdownPicksItsFormatAndEndsOnce) {
    // Parts of a second are dropped, so 3599.95 seconds read 59:59. Exactly one day is still
    // written in hours, and one second more brings in the field for days. The one-second case
    // stays last because the wait below lets it run out.
    const std::pair<int64_t, const char*> cases[] = {{90 * TicksPerMinute, "01:30:00"},
                                                     {TicksPerHour - TicksPerSecond / 20, "59:59"},
                                                     {TicksPerDay, "24:00:00"},
                                                     {TicksPerDay + TicksPerSecond, "01:00:00:01"},
                                                     {TicksPerSecond, "00:01"}};
    for (const auto& [duration, text] : cases) {
        timer.StartCountdown(Now(), duration);
        EXPECT_EQ(Shown(), text);
    }
    int ends = 0;
    // Added after the loop, when only the last countdown is left to end; a count of one also shows
    // that the end is not repeated in later frames.
    timer.OnCountdownEnd.Add(&node, [&] { ++ends; });
    game.Wait(3);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(ends, 1);

    // Start plus duration would overflow 64 bits here, and a wrapped sum would look like a time
    // long past.
    timer.StartCountdown(INT64_MAX, INT64_MAX);
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(CountersTest, ACountdownJumpsBySmallChangesRunsThroughLargeOnesAndFreezes) {
    timer.StartCountdown(Now(), 2 * TicksPerHour);
    timer.ChangeTime(5 * TicksPerMinute);
    game.Wait(0.5);
    EXPECT_EQ(Shown(), "02:04:59");
    // A large change is run through: three seconds later the label is about halfway between 02:04
    // and 01:04.
    timer.ChangeTime(-TicksPerHour);
    game.Wait(3);
    EXPECT_THAT(Shown(), testing::StartsWith("01:34:"));
    game.Wait(4);
    // By now 7.5 seconds have passed: 02:05:00 less an hour and 7.5 seconds is 01:04:52.5. The
    // wait that follows must leave that text alone.
    timer.StopCountdown();
    game.Wait(5);
    EXPECT_EQ(Shown(), "01:04:52");
}

TEST_F(CountersTest, ACountdownFollowsItsStartThroughAClockSetBackUntilItsOwnerMovesIt) {
    // It shows the wait that its start gives: a clock set back makes a wait longer, and only the owner of a timer
    // that runs moves its start back by the jump.
    timer.StartCountdown(Now(), 2 * TicksPerHour);
    game.GetClock().Advance(-3600);
    game.Wait(1.5);
    EXPECT_EQ(Shown(), "02:59:58");
    // The wait was 3 hours less 1.5 seconds; moving the start back an hour takes the jump out
    // again.
    timer.DecreaseStartTime(TicksPerHour);
    game.Wait(0.1);
    EXPECT_EQ(Shown(), "01:59:58");
}

TEST_F(CountersTest, ACounterRunsToItsTargetAndReportsEveryStepAndTheEndOnce) {
    int64_t sum = 0;
    int ends = 0;
    counter.SetChangeHandler([&](int64_t, int64_t change) { sum += change; });
    counter.SetCompleteHandler([&] { ++ends; });
    counter.SetFormatString("x{0}");
    counter.SetTargetValue(100, true);
    game.Wait(0.5);
    EXPECT_NEAR(static_cast<double>(sum), 50, 1);
    // This replaces a run that is half done, at about 50. The steps must still add up to 20, the
    // later ones being negative, and the abandoned run must not report an end.
    counter.ChangeTargetValue(-80, true);
    game.Wait(1.1);
    EXPECT_EQ(Shown(), "x20");
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(ends, 1);

    // A double cannot hold this number and would round it up to 2^63, so the last step has to come
    // from the integer target.
    counter.SetTargetValue(INT64_MAX - 1, true);
    game.Wait(1.1);
    EXPECT_EQ(Shown(), "x9223372036854775806");
    EXPECT_EQ(ends, 2);
}

TEST_F(CountersTest, AMoneyCounterComesBackFromInfinity) {
    auto& money = node.Require<DoubleCounterText>();
    money.SetTargetValue(INFINITY, false);
    // Steps from infinity to 5 cannot be computed, as the difference is infinite; the counter has
    // to show 5 at once, even though a run was asked for.
    money.SetTargetValue(5, true);
    game.Wait(0.1);
    EXPECT_EQ(Shown(), "5");
}

} // namespace
} // namespace Vorsa
