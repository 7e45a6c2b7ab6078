/*
 * Plays the runner minigame through taps and frames and checks its speed, gang, score, endings,
 * attempts and payments. The constructor opens the game's lock and enters from the map, after
 * which a run starts with a tap on "Play". Play() then acts as the player and can leave out one
 * kind of obstacle, which is how the tests choose an ending. State is read from the live scene
 * through small finders, so it must be read while RunnerScene is loaded.
 */
#include "economy/EconomyTest.h"
#include "economy/income/IncomeUtils.h"
#include "engine/physics/Body.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/runner/FollowCamera.h"
#include "minigames/runner/RunnerAiController.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerPanels.h"
#include "minigames/runner/RunnerPlayerController.h"
#include "story/locks/LockUtils.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {
namespace {

class RunnerTest : public EconomyTest {
protected:
    RunnerTest() {
        LockUtils::OpenGameExtension(LockType::Runner);
        game.LoadScene("MapScene");
        game.Tap("Markers/Runner");
        game.UntilScene("RunnerScene");
        game.Wait(0.5);
    }

    // Run(), Leader() and AttemptsLeft() dereference what Find returns and need the runner's
    // scene, while IsOver() takes a missing panel as its answer.
    static RunnerController& Run() { return *Find<RunnerController>(); }
    static Node& Leader() { return *Find<FollowCamera>()->target; }
    static bool IsOver() { return Find<RunnerGameOverPanel>() != nullptr; }
    static int64_t AttemptsLeft() { return Find<AttemptController>()->GetAttemptsLeft(); }

    /// Taps where the officer is told to jump, but not before obstacles of the kind to be missed.
    void Play(double seconds, std::string_view missed = "nothing") {
        // Points behind the leader are not due. Moving this mark to a point once it is tapped
        // keeps the same point from being tapped again in the next frames, while it is still less
        // than one unit ahead.
        float lastJump = Leader().Position().x;
        for (const double end = Time::Now() + seconds; Time::Now() < end && !IsOver(); game.RunFrame()) {
            const auto points = FindAllWithTag("JumpPoint");
            const auto due = std::ranges::find_if(points, [&](const Node* point) {
                const float x = point->Position().x;
                // An empty prefix would match all names and suppress all jumps, hence a default
                // word instead of an empty one.
                return x > lastJump && x < Leader().Position().x + 1 && !point->Parent()->Name().starts_with(missed);
            });
            // The frame is run by the loop's own step, so this does not stall the game.
            if (due == points.end()) continue;
            lastJump = (*due)->Position().x;
            game.Tap("Jump/Face");
        }
    }

    void Restart() {
        game.Tap("Again");
        game.Until("Screen/Pause", 3);
    }

    void FallOutOfTheWorld() {
        // Keeps x and changes only the height, so the run ends as a fall wherever the leader is.
        Leader().SetPosition({Leader().Position().x, -101});
        game.Until("GameOver", 1);
    }

    void ExpectEnding(const std::string& key) { EXPECT_EQ(game.TextOf("Cause"), Context::LocaleHelper().GetText(key)); }
};

TEST_F(RunnerTest, ARunThatJumpsInTimeGoesOnAndGathersAGang) {
    game.Tap("Play");
    Play(100);
    ASSERT_FALSE(IsOver());
    // The rate grows by 0.005 a second from 1, so 100 seconds give 1 + 100 * 0.005 = 1.5.
    EXPECT_NEAR(Run().SpeedRate(), 1.5, 0.01);
    EXPECT_GE(Run().UnitCount(), 4);
    EXPECT_NEAR(Find<RunnerAiController>()->X(), FollowCamera::LeftEdge(), 3);
    EXPECT_GT(Run().CalculateScore(), 100) << "half of it from coins";
}

TEST_F(RunnerTest, RunsEndByPoliceCarAndHoleAndTheFourthCostsAnAdvert) {
    game.Tap("Play");
    for (const auto& [missed, ending] :
         {std::pair{"Block", "runner_by_police"}, {"Car", "runner_by_car"}, {"Hole", "runner_by_hole"}}) {
        if (IsOver()) Restart();
        // Noted afresh for each run, after the restart, so that each payout is checked by itself.
        const double money = PlayerState::GetMoneyCount();
        Play(90, missed);
        ASSERT_TRUE(IsOver());
        const double score = Run().CalculateScore();
        game.Wait(1);
        ExpectEnding(ending);
        EXPECT_NEAR(PlayerState::GetMoneyCount(), money + score, 0.1);
    }

    game.Tap("Again");
    game.Wait(0.5);
    game.Tap("Positive");
    game.Until("Screen/Pause", 8);

    // Loading the scene anew must not bring attempts back: "Play" alone does not start a run until
    // the dialog is accepted again.
    game.LoadScene("RunnerScene");
    game.Wait(0.5);
    game.Tap("Play");
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Screen/Pause"));
    game.Tap("Positive");
    game.Until("Screen/Pause", 8);
    EXPECT_EQ(AttemptsLeft(), 0);
}

TEST_F(RunnerTest, TheSameSeedAndTapsGiveTheSameRun) {
    const auto run = [this] {
        game.Relaunch();
        game.UntilScene("MainScene");
        game.LoadScene("RunnerScene");
        game.Wait(0.5);
        // Seeded just before the start, so that random draws made while the scene loads cannot
        // shift the sequence.
        Random::Seed(7);
        game.Tap("Play");
        Play(25);
        return std::tuple(Leader().Position().x, Find<RunnerAiController>()->X(), Run().UnitCount(),
                          Run().CalculateScore());
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(RunnerTest, EachCoinPaysOneSecondOfIncomeHoweverManyTouchIt) {
    Syndicate::Found(LocationType::City, 2);
    const double income = IncomeUtils::GetGlobalActiveIncomePerSecond(Syndicate::Locations());
    game.Tap("Play");
    // A second unit in the leader's place touches the same coins, which would show up as double
    // pay.
    Duplicate(Leader(), nullptr);
    while (Leader().Position().x < 75) game.RunFrame();

    ASSERT_EQ(Run().UnitCount(), 2);
    // Turns the speed back into running time: a rate of 1.05 means 10 seconds.
    const double seconds = (Run().SpeedRate() - 1) / 0.005;
    // Measured in seconds of income, running pays half a second per second and three coins pay one
    // each: 10 seconds give 5 + 3 = 8. Paying per touch would give 11.
    EXPECT_NEAR(Run().CalculateScore() / income, seconds / 2 + 3, 0.01);
}

TEST_F(RunnerTest, AHastyDoubleRestartPaysOnceAndUsesOneAttempt) {
    const double money = PlayerState::GetMoneyCount();
    game.Tap("Play");
    game.Wait(1);
    FallOutOfTheWorld();
    ExpectEnding("runner_by_hole");
    const double score = Run().CalculateScore();
    // Both calls come before another frame runs, so the second meets the panel in the state the
    // first left it in.
    Find<RunnerGameOverPanel>()->TryRestartGame();
    Find<RunnerGameOverPanel>()->TryRestartGame();
    game.Wait(1);

    EXPECT_TRUE(game.Sees("Screen/Pause"));
    // Of three attempts, the first run and one restart take two. A restart counted twice would
    // leave none.
    EXPECT_EQ(AttemptsLeft(), 1);
    EXPECT_NEAR(PlayerState::GetMoneyCount(), money + score, 0.1);
}

TEST_F(RunnerTest, LeavingBlocksAStartAndPaysNothingInMidRun) {
    game.Tap("Screen/Map");
    game.Tap("Play");
    EXPECT_EQ(AttemptsLeft(), 3);
    game.UntilScene("MapScene");

    const double money = PlayerState::GetMoneyCount();
    game.LoadScene("RunnerScene");
    game.Wait(0.5);
    game.Tap("Play");
    game.Wait(1);
    game.Tap("Screen/Pause");
    const glm::vec2 pausedAt = Leader().Position();
    game.Wait(1);
    EXPECT_EQ(Leader().Position(), pausedAt);
    game.Tap("Screen/Map");
    // A fall while the scene is already being left must not count as an ending, which would pay
    // the score.
    Leader().SetPosition({pausedAt.x, -101});
    game.UntilScene("MapScene");
    EXPECT_EQ(PlayerState::GetMoneyCount(), money);
}

TEST_F(RunnerTest, ARestoredRobberRunsOnAndAMissingOneEndsTheRun) {
    game.Tap("Play");
    Play(6);
    Run().RestoreGame();
    game.Wait(0.1);
    EXPECT_FALSE(IsOver());
    EXPECT_EQ(Run().UnitCount(), 1);

    Leader().Destroy();
    game.Wait(0.1);
    EXPECT_TRUE(IsOver());
}

} // namespace

} // namespace Vorsa
