/*
 * Plays the escape minigame, partly with a pilot that drives and partly by placing the car, the
 * pursuer or the hideout where a rule is to be tested. Most runs begin with PullAway, which fixes
 * the random seed, and are then read through the state of GameControll, the texts on the screen
 * and the wallet. Attempts and diamonds outlast a single run, so tests with several runs move the
 * clock or count the starts. The steering arithmetic is tested by itself, without a scene.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/escape/GD.h"
#include "minigames/escape/GameControll.h"
#include "minigames/escape/SignScr.h"
#include "minigames/escape/WeaponScr.h"
#include "support/ArcadeTest.h"
#include "support/Pilots.h"
#include "support/TallScreen.h"

namespace Vorsa {
namespace {

using testing::HasSubstr;
using State = GameControll::State;

class EscapeGameTest : public ArcadeTest {
protected:
    explicit EscapeGameTest(Options options = {})
        : ArcadeTest("Escape", LockType::EscapeGame, "Escape", std::move(options)) {}

    static State Now() { return Find<GameControll>()->CurrentState(); }
    static PersController& Pers() { return *Find<PersController>(); }
    static void PutVehicleAt(glm::vec2 position) { Pers().Vehicle()->GetNode().SetPosition(position); }
    static glm::vec2 Hideout() { return Find<Destination>()->GetNode().Position(); }

    // The seed is set before the tap, so that whatever the run draws at random from its start is
    // repeatable. Restarts pass the button of the lost screen instead.
    void PullAway(const std::string& button = "Play") {
        Random::Seed(1);
        game.Tap(button);
        game.Wait(0.9);
    }
    // Looks before it runs a frame, so an object already there is returned at once. It gives up
    // after 600 frames.
    template <class T> T& WaitFor() {
        for (int frame = 0; frame < 600 && !Find<T>(); ++frame) game.RunFrame();
        return *Ref<T>(Find<T>());
    }
    std::string CauseOfLoss() {
        game.Until("Screens/Lost", 60);
        game.Wait(0.4);
        return game.TextOf("Advice");
    }
};

class TallEscapeTest : public EscapeGameTest {
protected:
    TallEscapeTest() : EscapeGameTest(TallScreen()) {}
};

TEST_F(TallEscapeTest, ThePointersStayWholeOnTheScreenBesideEachCornerAndAsTheyGlide) {
    const glm::vec2 pixels = PerRun<Screen>().pixels;
    // The width is the reference width and the height follows the shape of the display: a display
    // twice as tall as wide gives a height of twice Reference.x. The rectangle is centred on the
    // origin.
    const Rect screen = Rect::Around({0, 0}, {Screen::Reference.x, Screen::Reference.x * pixels.y / pixels.x});
    PullAway();
    int checked = 0;
    for (const glm::vec2 way : {glm::vec2(-3400, 7200), glm::vec2(3400, 7200), glm::vec2(-3400, -7200),
                                glm::vec2(3400, -7200), glm::vec2(-3000, 0), glm::vec2(0, 3000)}) {
        // The hideout is placed relative to the car's present position, so each direction starts
        // out the same however far the car has driven.
        Find<Destination>()->GetNode().SetPosition(Pers().CurrentPosition() + way);
        for (int frame = 0; frame < 60; ++frame) {
            game.Wait(1.0 / 60);
            for (const SignScr* sign : FindAll<SignScr>()) {
                const Node& node = sign->GetNode();
                if (!node.IsActive()) continue;
                ++checked;
                // Puts the whole picture through the node's transform; testing the position alone
                // would miss a pointer that is half off the screen.
                const Rect drawn = node.Transform() * node.Require<Image>().picture.Bounds();
                ASSERT_TRUE(screen.Contains(drawn)) << way.x << " " << way.y << " after " << frame << " frames";
            }
        }
    }
    // Six directions of 60 frames make 360 looks. The count makes sure the loop has not passed
    // merely because the pointers were hidden.
    EXPECT_GT(checked, 300);
}

// Headings are in degrees and grow anticlockwise from straight up: left is 90, down 180, right
// 270. Straight up comes out as 360, not 0.
TEST(Steering, HeadingsAndTheShorterWayRound) {
    for (const auto& [direction, heading] : std::vector<std::pair<glm::vec2, float>>{
             {{1, 0}, 270}, {{0, 1}, 360}, {{-1, 0}, 90}, {{0, -1}, 180}, {{-1, 1}, 45}, {{1, -1}, 225}}) {
        EXPECT_FLOAT_EQ(Steering::HeadingOf(direction), heading);
        EXPECT_NEAR(glm::distance(Steering::Forward(heading), glm::normalize(direction)), 0, 1e-5);
    }
    // From 10 to 330 the shorter way is 40 degrees back through 0; half of it leads to -10, which
    // is 350.
    EXPECT_FLOAT_EQ(Steering::TurnTowards(10, 330, 0.5f), 350);
    // The way is 30 degrees forward, and a share above 1 counts as the whole of it, so the turn
    // stops at 20 instead of overshooting.
    EXPECT_FLOAT_EQ(Steering::TurnTowards(350, 20, 7), 20);
}

TEST_F(EscapeGameTest, CarefulPlayerIsPaidOnceAndTheCounterFollows) {
    EXPECT_TRUE(Hears("escape_music"));
    const int64_t before = PlayerState::GetDiamondsCount();
    PullAway();
    CarPilot(game).PlayUntil([] { return Now() != State::game; });
    ASSERT_EQ(Now(), State::before_win);
    // Pause is pressed when the run is already won. The payment must still arrive, and only once.
    Find<GameControll>()->PressPauseGame();
    const int64_t stake = std::stoi(game.TextOf("Stake"));
    game.Wait(6);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), before + stake);
    EXPECT_EQ(game.TextOf("Won/Prize"), std::to_string(stake));
    EXPECT_EQ(game.TextOf("Diamonds/Value"), std::to_string(before + stake));
}

// Twelve coins are more than the limit needs, so the prize must stop at 10 whatever the stake was
// at the start.
TEST_F(EscapeGameTest, CoinsRaiseThePrizeToTenAtMost) {
    const int64_t before = PlayerState::GetDiamondsCount();
    PullAway();
    auto& bonus = WaitFor<BonusScr>();
    for (int coin = 0; coin < 12; ++coin) {
        // Each coin is put on the car itself and gets one frame to be picked up before the same
        // bonus object is placed again.
        bonus.Place(PickUpKind::Coin, {}, Pers().CurrentPosition(), 5);
        game.RunFrame();
    }
    // Arriving from 170 below the hideout wins; the next test shows that 170 to its side is a
    // crash.
    PutVehicleAt(Hideout() - glm::vec2(0, 170));
    game.Until("Screens/Won");
    EXPECT_EQ(PlayerState::GetDiamondsCount(), before + 10);
}

TEST_F(EscapeGameTest, RunIsLostToThePoliceATrapOrEitherBuilding) {
    const int64_t before = PlayerState::GetDiamondsCount();
    // The places are functions because pursuer, traps and hideout can only be asked once the scene
    // is loaded and the run has begun.
    const std::vector<std::pair<std::function<glm::vec2()>, std::string>> ends{
        {[&] { return WaitFor<EnemyControll>().GetNode().Position(); }, "caught up"},
        {[] { return std::ranges::max(FindAll<TrapScr>(), {}, &TrapScr::CanDamage)->GetNode().Position(); }, "crashed"},
        {[] { return Hideout() + glm::vec2(170, 0); }, "crashed"},
        {[] { return glm::vec2(160, 400); }, "crashed"}};
    for (const auto& [place, cause] : ends) {
        // A new day restores the free attempts, so that these runs don't end up waiting for an
        // advert.
        game.GetClock().Advance(24 * 3600);
        game.LoadScene("Escape");
        PullAway();
        PutVehicleAt(place());
        game.Wait(0.05);
        EXPECT_EQ(Now(), State::before_loose);
        EXPECT_THAT(CauseOfLoss(), HasSubstr(cause));
    }
    PullAway("Lost/Again");
    CauseOfLoss();
    EXPECT_EQ(PlayerState::GetDiamondsCount(), before) << "an idle driver wins nothing";
}

TEST_F(EscapeGameTest, TheCarWaitsAtTheBankWheneverTheMenuIsShown) {
    EXPECT_TRUE(game.Sees("Bank/Building"));
    PullAway();
    PutVehicleAt({160, 400});
    CauseOfLoss();
    game.Tap("Back");
    EXPECT_TRUE(game.Sees("Bank/Building")) << "after a run";
    game.Tap("Menu/Shop");
    game.Tap("Back");
    EXPECT_TRUE(game.Sees("Bank/Building")) << "after the garage";

    PullAway();
    // Leaving through the pause ends the run without a loss, a separate way back to the menu that
    // must also reset the car.
    game.Tap("Pause");
    game.Tap("Back");
    const glm::vec2 parked = Pers().CurrentPosition();
    game.Wait(3);
    EXPECT_EQ(Pers().CurrentPosition(), parked) << "no one drives behind the menu";
    EXPECT_EQ(Now(), State::menu);
    EXPECT_TRUE(game.Sees("Bank/Building")) << "after a run left from the pause";
}

TEST_F(EscapeGameTest, SpikesWreckAPursuerWhoCannotSeeAnInvisibleVehicle) {
    PullAway();
    auto& enemy = WaitFor<EnemyControll>();
    // This is the pursuer's node, not the player's. It is read again after the frames below to see
    // whether the pursuer has turned.
    const Node& car = enemy.GetNode();
    Pers().RaiseShield();
    game.Tap("Weapon/Drop");
    EXPECT_EQ(game.TextOf("Weapon/Badge"), "5") << "locked at the start";
    const float heading = car.Rotation();
    // Puts the pursuer back 600 to the right before each frame. It stays out of reach, yet would
    // have to turn if it saw the car.
    const auto holdAlongside = [&](int frames) {
        for (; frames > 0; --frames) {
            enemy.GetNode().SetPosition(Pers().CurrentPosition() + glm::vec2(600, 0));
            game.RunFrame();
        }
    };
    // These frames also outlast the lock on the weapon: the first tap left the badge at 5, the one
    // after them brings it to 4.
    holdAlongside(96);
    EXPECT_NEAR(Steering::Difference(heading, car.Rotation()), 0, 1);

    game.Tap("Weapon/Drop");
    EXPECT_EQ(game.TextOf("Weapon/Badge"), "4");
    holdAlongside(54);
    ASSERT_EQ(FindAll<WeaponScr>().size(), 12u);
    ASSERT_FALSE(enemy.IsWrecked());
    // One spike is enough for a wreck and is used up by it, which takes the count from 12 to 11.
    enemy.GetNode().SetPosition(Find<WeaponScr>()->ContactPoint());
    game.RunFrame();
    EXPECT_TRUE(enemy.IsWrecked());
    EXPECT_EQ(FindAll<WeaponScr>().size(), 11u);
}

TEST_F(EscapeGameTest, PauseStopsEverythingAndLeavingFromItThawsTheMap) {
    PullAway();
    game.Tap("Pause");
    const glm::vec2 paused = Pers().CurrentPosition();
    // The back key must not end the pause; the car would otherwise have moved in the second that
    // follows.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Pers().CurrentPosition(), paused);
    EXPECT_FALSE(Hears("escape_engine"));
    game.Tap("Map");
    game.UntilScene("MapScene", 3);
    // The time scale is shared by the scenes, so one left at the pause's value would hold up the
    // map as well.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EscapeGameTest, AStartOnTheWayOutIsFreeAndTheFourthOfADayCostsAnAdvert) {
    const auto left = [] { return Find<AttemptController>()->GetAttemptsLeft(); };
    game.Tap("Map");
    // Calls the start directly while the scene is already being left, and the attempt must not be
    // spent.
    Find<GameControll>()->PressStartGame();
    EXPECT_EQ(left(), 3);
    game.UntilScene("MapScene");
    game.LoadScene("Escape");
    game.Wait(0.5);

    for (const char* button : {"Play", "Lost/Again", "Lost/Again"}) {
        PullAway(button);
        // The middle of the hideout counts as a crash, a quick way to use up each of the three
        // free attempts.
        PutVehicleAt(Hideout());
        CauseOfLoss();
    }
    game.Run("tap Lost/Again\nwait 0.5\ntap Positive");
    // Accepting the advert does not start the run yet. The state stays at loose until the advert
    // is over.
    EXPECT_EQ(Now(), State::loose);
    game.Until("Pause", 8);
    EXPECT_EQ(Now(), State::game);
    EXPECT_EQ(left(), 0);
}

TEST_F(EscapeGameTest, ChosenVehicleSurvivesARelaunchAndABadNumberDoesNot) {
    game.Tap("Menu/Shop");
    game.Wait(0.2);
    EXPECT_FALSE(game.Sees("Previous"));
    game.Drag("360 500", {-60, 0}, 0.2);
    game.Wait(0.5);
    game.Tap("Next");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Muscle/Handling/Value"), "-3");
    game.Tap("Muscle/Choose");
    EXPECT_EQ(game.TextOf("Muscle/Choose"), "Chosen");

    game.Relaunch();
    game.UntilScene("MainScene");
    game.LoadScene("Escape");
    PullAway();
    // The distance covered in one frame, times 60 frames, is the speed in a second. A speed of 460
    // tells that the chosen vehicle was loaded.
    EXPECT_NEAR(glm::distance(Pers().PrevPosition(), Pers().CurrentPosition()) * 60, 460, 1);

    // A stored number that fits no vehicle must fall back to the first one, index 0.
    Context::DataHelper().SetLong("SaveGameScr_pers", -7);
    game.LoadScene("Escape");
    game.Wait(0.1);
    EXPECT_EQ(GD::Current().curPers, 0u);
}

} // namespace

} // namespace Vorsa
