#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/EconomyTest.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/ActiveX2Controller.h"
#include "economy/income/BackgroundWorkController.h"
#include "economy/income/IncomeHelper.h"
#include "economy/income/IncomeUtils.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "engine/scene/Find.h"
#include "support/Killed.h"

namespace Vorsa {

namespace {

constexpr char Offer[] = "dialog_get_passive_income";
constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
constexpr double Year = 365 * Day;

/// A staffed City, seen from the map, so that absences are all that earns.
class AbsenceTest : public EconomyTest {
protected:
    AbsenceTest() {
        Syndicate::Found(LocationType::City, 1);
        Enter();
    }

    void Enter() {
        game.LoadScene("MapScene");
        VorsaContext::IncomeHelper().SetEnabled(true);
        game.Wait(0.5);
    }

    void ReturnAfter(double seconds) {
        game.Away(seconds);
        game.Wait(1.1);
    }

    /// The wallet, in hours of absence.
    static double HoursPaid() {
        return PlayerState::GetMoneyCount() / IncomeUtils::GetPassiveIncome(TicksPerHour, Syndicate::Locations());
    }

    static testing::Matcher<double> About(double hours) { return testing::DoubleNear(hours, 0.001); }
};

TEST_F(AbsenceTest, IsOfferedFromTwoMinutesOnAndDoubledByAnAdvert) {
    ReturnAfter(119);
    ReturnAfter(119);
    EXPECT_FALSE(game.Sees(Offer));
    ReturnAfter(120);
    game.Tap("Collect");
    EXPECT_THAT(HoursPaid(), About(1.0 / 30));

    ReturnAfter(Hour);
    game.Tap("Double");
    game.Wait(7);
    EXPECT_THAT(HoursPaid(), About(1.0 / 30 + 2));
    EXPECT_FALSE(game.Sees(Offer));
}

TEST_F(AbsenceTest, ARewardAfterLeavingPaysOnlyTheMissingHalf) {
    ReturnAfter(Hour);
    game.Tap("Double");
    game.Wait(1);
    game.GetEngine().SetPaused(true);
    EXPECT_THAT(HoursPaid(), About(1));
    game.GetEngine().SetFocused(true);
    game.Wait(7);
    EXPECT_THAT(HoursPaid(), About(2));
}

TEST_F(AbsenceTest, StaysOfferedWhileAnotherWindowHasTheKeyboardFocus) {
    ReturnAfter(Hour);
    game.GetEngine().SetFocused(false);
    game.Wait(2);
    EXPECT_TRUE(game.Sees("Double"));
    EXPECT_THAT(HoursPaid(), About(0));
    game.GetEngine().SetFocused(true);
    game.Tap("Collect");
    EXPECT_THAT(HoursPaid(), About(1));
}

TEST_F(AbsenceTest, IsKeptWhileNoDialogCanShowAndThroughAClockSetBackAndARelaunch) {
    FindWithTag("MainCanvas")->SetActive(false);
    ReturnAfter(Hour);
    ReturnAfter(-5 * Hour);
    // The clock is still four hours short of the latest time seen: those hours are no absence.
    Relaunch(2 * Hour);
    Relaunch(4 * Hour);
    Enter();
    game.Tap("Collect");
    EXPECT_THAT(HoursPaid(), About(2));
}

TEST_F(AbsenceTest, NoSpanOfTimeIsPaidTwiceWhereverTheClockGoes) {
    // Played for a while a year back, then launched again on the right clock an hour later; twice.
    for (const double hours : {1.0, 2.0}) {
        Relaunch(-Year);
        Enter();
        game.Wait(8);
        Relaunch(Year + Hour);
        Enter();
        game.Tap("Collect");
        EXPECT_NEAR(HoursPaid(), hours, 0.01);
    }
    // A year ahead is an absence like any other, but not once more after the clock went back and ahead again.
    Relaunch(Year);
    Enter();
    game.Tap("Collect");
    const double paid = HoursPaid();
    EXPECT_NEAR(paid, 2 + Year / Hour, 0.01);
    for (const double seconds : {-Year, Year}) {
        Relaunch(seconds);
        Enter();
        EXPECT_FALSE(game.Sees(Offer));
    }
    EXPECT_THAT(HoursPaid(), About(paid));
}

TEST_F(AbsenceTest, AnOfferPaidByAQuitOrByLeavingIsNotMadeAgain) {
    const std::function<void()> ways[]{[this] { Relaunch(); },
                                       [this] {
                                           game.GetEngine().SetPaused(true);
                                           game.GetEngine().SetFocused(true);
                                           Relaunch();
                                       }};
    double paid = 0;
    for (const auto& leave : ways) {
        ReturnAfter(Hour);
        leave();
        Enter();
        EXPECT_FALSE(game.Sees(Offer));
        EXPECT_THAT(HoursPaid(), About(++paid));
    }
}

TEST_F(AbsenceTest, ABoostThatEndsDuringTheAbsenceAddsNothingToIt) {
    VorsaContext::GlobalCapacityBoostController().AssignCapacityBoostRate(GlobalCapacityBoostType::Helicopter,
                                                                          GlobalCapacityBoost(60, 10));
    ReturnAfter(600);
    game.Tap("Collect");
    EXPECT_THAT(HoursPaid(), About(600 / Hour));
}

TEST_F(AbsenceTest, AGameKilledWhileItsOfferIsOnScreenLeavesItToBeMadeAgainOrPaidOnce) {
    struct Case {
        bool paysTwice;
        const char* play;
    };
    // Killed before the Collect, after it, or between the pack's two payments; the day is paid once (twice with the
    // pack), and so are the three minutes since. The child's seconds of play in the City earn a few minutes' worth.
    for (const Case& killed : {Case{false, ""}, Case{false, "tap Collect\nwait 1\n"}, Case{true, "tap Collect\n"}}) {
        PremPurchaseUtils::SetPurchased(PremPurchaseType::X2_PASSIVE_INCOME, killed.paysTwice);
        const double before = HoursPaid();
        game.Quit();
        const int64_t now = game.GetClock().UtcTicks() + static_cast<int64_t>(Day) * TicksPerSecond;
        ASSERT_EQ(PlayAndKill(dataFolder.Path(), fmt::format("until {}\n{}", Offer, killed.play), now), "");
        Relaunch(Day + 180);
        Enter();
        if (game.Sees(Offer)) game.Tap("Collect");
        game.Wait(4);
        EXPECT_NEAR(HoursPaid() - before, (24 + 1.0 / 20) * (killed.paysTwice ? 2 : 1), 0.2) << killed.play;
    }
}

TEST_F(AbsenceTest, AfterAKillOnlyTheTimeSinceItIsAnAbsence) {
    // Ten minutes of play in a child game that is then killed, and a launch five minutes after the kill.
    game.Quit();
    const int64_t start = game.GetClock().UtcTicks() + TicksPerSecond;
    ASSERT_EQ(PlayAndKill(dataFolder.Path(), "wait 600\n", start), "");
    Relaunch(1 + 600 + 300);
    Enter();
    ASSERT_TRUE(game.Sees(Offer));
    // The kill comes at most a second after the time was last noted, and the launch plays a few frames of its own.
    const double away = static_cast<double>(Store().GetLong("IncomeHelper_pause_duration")) / TicksPerSecond;
    EXPECT_THAT(away, testing::AllOf(testing::Ge(300), testing::Le(303)));
}

TEST_F(AbsenceTest, ALongGapBetweenTwoFramesIsOfferedOnceAsAPauseThatEnded) {
    // A few seconds are a slow frame, and a clock set back during play and put right again leaves no gap: its five
    // minutes were played. Ten hours are a laptop that slept with the game open.
    game.Run("clock 4\nwait 1.1\nclock -3600\nwait 300\nclock 3600\nwait 1.1");
    EXPECT_FALSE(game.Sees(Offer));
    EXPECT_THAT(HoursPaid(), About(0));
    game.Run("clock 36000\nwait 1.1");
    game.Tap("Collect");
    EXPECT_THAT(HoursPaid(), About(10));
    game.Wait(5);
    Relaunch();
    Enter();
    EXPECT_FALSE(game.Sees(Offer));
    EXPECT_THAT(HoursPaid(), About(10));
}

TEST_F(AbsenceTest, IsPaidWhenItsDialogDiesButNotIntoANewGame) {
    ReturnAfter(Hour);
    Enter();
    EXPECT_THAT(HoursPaid(), About(1));
    ReturnAfter(Hour);
    Store().Clear();
    Enter();
    EXPECT_EQ(PlayerState::GetMoneyCount(), 0);
}

TEST_F(AbsenceTest, ThePacksSecondPaymentFollowsWhereverThePlayerGoes) {
    PremPurchaseUtils::SetPurchased(PremPurchaseType::X2_PASSIVE_INCOME, true);
    const std::function<void()> ways[]{[] {}, [this] { Enter(); }, [this] { Relaunch(), Enter(); }};
    double paid = 0;
    for (const auto& leave : ways) {
        ReturnAfter(Hour);
        game.Tap("Collect");
        EXPECT_THAT(HoursPaid(), About(++paid));
        leave();
        game.Wait(5);
        EXPECT_THAT(HoursPaid(), About(++paid));
    }
}

using PlayTimeTest = EconomyTest;

TEST_F(PlayTimeTest, ALocationReportsItAndThePackDoublesItsDeliveries) {
    game.UntilScene("MainScene");
    const Object listener;
    double seconds = 0;
    Messenger::AddListener(MessageKeys::ActiveTimePassed, &listener,
                           [&](const Bundle& bundle) { seconds += bundle.Get<double>(MessageKeys::DurationValue); });
    const double money = PlayerState::GetMoneyCount();
    Find<ActiveX2Controller>()->OnDeliveringBagDropped(1000);
    PremPurchaseUtils::SetPurchased(PremPurchaseType::X2_ACTIVE_INCOME, true);
    Find<ActiveX2Controller>()->OnDeliveringBagDropped(-3);
    Find<ActiveX2Controller>()->OnDeliveringBagDropped(40);
    game.Wait(11);
    EXPECT_EQ(PlayerState::GetMoneyCount(), money + 40);
    EXPECT_EQ(seconds, 10);
}

} // namespace

} // namespace Vorsa
