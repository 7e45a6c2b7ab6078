/*
 * Plays the falling-bag minigame from the throw to a win or a loss. Most tests empty the shaft
 * first, then put one obstacle, bonus or swipe in the bag's way, so that a change in health, speed
 * or position has a single cause. The expected figures rest on a usual fall of 4 units a second
 * and a health of 1 at the start. The last test follows the free attempts over several starts and
 * changes of the clock.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/wallet/PlayerState.h"
#include "engine/content/Template.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/flying/FODBonusBag.h"
#include "minigames/flying/FODTrapController.h"
#include "support/ArcadeTest.h"
#include "support/Pilots.h"

namespace Vorsa {
namespace {

using testing::HasSubstr;

class FlyingGameTest : public ArcadeTest {
protected:
    FlyingGameTest() : ArcadeTest("FlyOrDie", LockType::FlyOrDieGame, "FlyOrDieScene") {}

    static FODBag& Bag() { return *Find<FODBag>(); }
    static glm::vec2 BagAt() { return Bag().GetNode().Position(); }

    /// Starts a game in a shaft without traps or bonus bags, and waits for the throw.
    void DropIntoEmptyShaft(const std::string& button = "Play") {
        // The traps go off before the tap and the bonus bags after it, because a start brings the
        // bonus bags back.
        Find<FODTrapController>()->SetEnabled(false);
        game.Tap(button);
        for (FODBonusBag* bonus : FindAll<FODBonusBag>()) bonus->GetNode().SetActive(false);
        game.Wait(4.1);
        ASSERT_TRUE(Bag().IsInFlight());
    }
    /// Puts something a little below the bag, where it stays.
    static Node& PutBelowBag(const std::string& name, float sideways = 0) {
        Node& node = Template("Templates/FlyOrDie/" + name).Instantiate();
        // At the usual 4 units a second the bag gets there in about half a second. A sideways
        // shift turns a hit from above into one on the edge.
        node.SetPosition(BagAt() + glm::vec2(sideways, -2));
        return node;
    }
    std::string CauseOfLoss() {
        game.Until("LooseScreen/Panel/Cause", 40);
        game.Wait(0.4);
        return game.TextOf("LooseScreen/Panel/Cause");
    }
};

// Angles are in degrees, with 0 to the right, 90 up and -90 down. The table gives both ends of
// most ranges, to show which side owns the border: -40 is still the right edge, -39 is the wall.
// The left wall lies across the jump from -180 to 180, so it appears with 180 and with -141.
TEST(FODBag, ContactAnglesOnTheBorders) {
    using enum FODBag::Side;
    for (const auto& [angle, side] : std::vector<std::pair<double, FODBag::Side>>{{180, LeftWall},
                                                                                  {-141, LeftWall},
                                                                                  {-140, LeftEdge},
                                                                                  {-106, LeftEdge},
                                                                                  {-105, Below},
                                                                                  {-75, Below},
                                                                                  {-74, RightEdge},
                                                                                  {-40, RightEdge},
                                                                                  {-39, RightWall},
                                                                                  {39, RightWall},
                                                                                  {40, Above},
                                                                                  {140, Above}})
        EXPECT_EQ(FODBag::SideAt(angle), side) << angle;
}

TEST_F(FlyingGameTest, CarefulPlayerIsPaidOnceByTheBagsHealth) {
    EXPECT_TRUE(Hears("fod_music"));
    double counted = 0;
    // Adds up the announced changes and skips messages that only refresh the display. The sum must
    // match the wallet, so a prize announced twice shows even if it was paid once.
    Messenger::AddListener(MessageKeys::MoneyUpdated, &Bag(), [&](const Bundle& bundle) {
        if (!bundle.Get<bool>(MessageKeys::DisplayOnlyValue))
            counted += bundle.Get<double>(MessageKeys::MoneyChangeValue);
    });
    const double before = PlayerState::GetMoneyCount();
    Random::Seed(1);
    game.Tap("Play");
    // Stops at either panel, so a lost game fails at the assertion below instead of running on.
    BagPilot(game).PlayUntil([&] { return game.Sees("WinScreen/Panel") || game.Sees("LooseScreen/Panel"); });
    game.Wait(2);
    ASSERT_TRUE(game.Sees("WinScreen/Panel"));
    // Full health is worth 100, so a bag with 0.8 left earns 80.
    const double prize = 100.0 * Bag().Hp();
    EXPECT_NEAR(PlayerState::GetMoneyCount() - before, prize, 1e-6);
    EXPECT_NEAR(counted, prize, 1e-6);
    EXPECT_EQ(game.TextOf("Earned/Value"), LargeNumber::ToStringWithDollarChar(prize));
    EXPECT_FALSE(Hears("fod_ambient"));
}

TEST_F(FlyingGameTest, IdleBagMissesTheMattressAndPaysNothing) {
    const double before = PlayerState::GetMoneyCount();
    DropIntoEmptyShaft();
    EXPECT_THAT(CauseOfLoss(), HasSubstr("burst"));
    EXPECT_EQ(PlayerState::GetMoneyCount(), before);
}

TEST_F(FlyingGameTest, WallWearsTheBagThroughAtItsUsualSpeedAndFallsSilent) {
    DropIntoEmptyShaft();
    int losses = 0;
    Bag().OnLoose.Add(&Bag(), [&](const std::string&) { ++losses; });
    // The target lies beyond the wall, which keeps the bag pressed against it. The second that
    // follows is for getting there and is not measured.
    Bag().MoveToX(9);
    game.Wait(1);
    const float height = BagAt().y;
    const float hp = Bag().Hp();
    game.Wait(4);
    // Four seconds at 4 a second make 16, so rubbing along the wall does not slow the fall. The
    // wear is 0.2 in that time, or 0.05 a second.
    EXPECT_NEAR(height - BagAt().y, 16, 0.2);
    EXPECT_NEAR(hp - Bag().Hp(), 0.2, 0.02);
    EXPECT_TRUE(Hears("fod_touching_wall"));

    // At that wear 0.02 lasts 0.4 seconds, so the bag is gone well within the next second.
    Bag().SetHp(0.02f, true);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Prize/Value"), "$0");
    EXPECT_FALSE(Hears("fod_touching_wall"));
    EXPECT_THAT(CauseOfLoss(), HasSubstr("wore through"));
    // The loss must be reported once, even though the bag was in lasting contact with the wall.
    EXPECT_EQ(losses, 1);
}

TEST_F(FlyingGameTest, EdgeCostsATenthAndABonusBagGivesOneBack) {
    DropIntoEmptyShaft();
    PutBelowBag("Sign", 1.2f);
    game.Wait(1);
    // A hit on the edge takes a tenth and lets the bag fall on. The tolerance leaves room for a
    // little wear besides.
    EXPECT_NEAR(Bag().Hp(), 0.9, 0.015);
    const float worn = Bag().Hp();
    PutBelowBag("BonusBag");
    game.Wait(1);
    EXPECT_FLOAT_EQ(Bag().Hp(), worn + 0.1f);
    // The size follows the health: 1 gives full size, 0.9 gives 0.72 + 0.2 = 0.92.
    EXPECT_FLOAT_EQ(Bag().GetNode().Scale().x, Bag().Hp() * 0.8f + 0.2f);
}

TEST_F(FlyingGameTest, TrainThatRamsTheBagIntoTheWallLeavesItInTheShaft) {
    DropIntoEmptyShaft();
    Node& train = *PutBelowBag("Train").Find("./Train");
    // The template's own movement has to end first, or it would compete with the one set below.
    Tweens::Kill(train);
    train.SetPosition(BagAt() + glm::vec2(-4.6f, -0.2f));
    // The train's goal is far outside the shaft, so it would take the bag along through the wall
    // if nothing held the bag back.
    Tweens::MoveX(train, 24, 1).SetEase(Ease::Linear);
    game.Wait(1.5);
    // The lost health proves that the train did hit; a miss would leave the bag inside the shaft
    // as well.
    EXPECT_LT(Bag().Hp(), 1);
    EXPECT_LT(std::abs(BagAt().x), 3);
}

TEST_F(FlyingGameTest, CaughtBagIsCarriedOffAndARestartBringsEverythingBack) {
    DropIntoEmptyShaft();
    Node& catcher = Template("Templates/FlyOrDie/Catcher").Instantiate();
    // Keeps the catcher's own x and sets only its height, which leaves the bag time to be steered
    // towards it during the fall.
    catcher.SetPosition({catcher.Position().x, BagAt().y - 12});
    game.Drag("360 900", {105, 0}, 0.5);
    EXPECT_THAT(CauseOfLoss(), HasSubstr("netted"));
    // This is outside the range the bag keeps to in the train test, so the catcher has really
    // carried it off.
    EXPECT_GT(BagAt().x, 4.2f);

    // The test made this catcher itself, so it puts it away by hand before the next throw.
    catcher.SetActive(false);
    game.Tap("LooseScreen/Panel/Again");
    // The bonus bags were switched off at the first start, so finding five shows that the restart
    // switched them on again.
    EXPECT_EQ(FindAll<FODBonusBag>().size(), 5u);
    game.Wait(4.5);
    EXPECT_TRUE(Bag().IsInFlight());
    EXPECT_EQ(BagAt().x, 0);
    EXPECT_EQ(Bag().GetNode().Scale(), glm::vec2(1));
}

TEST_F(FlyingGameTest, SwipesChangeTheSpeedAndThePauseHoldsBagAndTraps) {
    DropIntoEmptyShaft();
    // Leaves 0.05 seconds for the swipe to take effect, then measures the fall over 0.2 seconds.
    // Downward swipes have a positive y.
    const auto speedAfter = [&](glm::vec2 swipe) {
        game.Drag("360 700", swipe, 0.1);
        game.Wait(0.05);
        const float height = BagAt().y;
        game.Wait(0.2);
        return (height - BagAt().y) / 0.2f;
    };
    // The order matters, as each swipe starts from the speed the one before has left: 4 is kept
    // twice, doubled to 8 by a dive, brought back to 4, and only then slowed to 1.6.
    EXPECT_NEAR(speedAfter({0, 150}), 4, 0.1) << "too short";
    EXPECT_NEAR(speedAfter({60, 250}), 4, 0.1) << "too crooked";
    EXPECT_NEAR(speedAfter({0, 250}), 8, 0.1);
    EXPECT_NEAR(speedAfter({0, -250}), 4, 0.1) << "only ends the dive";
    EXPECT_NEAR(speedAfter({0, -250}), 1.6, 0.1);

    // The shaft was empty until now. The traps are let in so that the pause has more than the bag
    // to hold.
    Find<FODTrapController>()->SetEnabled(true);
    game.Wait(2);
    game.Tap("Pause");
    const auto positions = [] {
        std::vector<glm::vec2> all;
        for (const Collider* collider : FindAll<Collider>()) all.push_back(collider->GetNode().Position());
        return all;
    };
    game.Wait(0.1);
    const auto paused = positions();
    game.Wait(2);
    EXPECT_EQ(positions(), paused);
    game.Tap("Resume");
    game.Wait(0.1);
    // Shows that things were moving at all, without which the comparison during the pause would
    // mean little.
    EXPECT_NE(positions(), paused);
}

TEST_F(FlyingGameTest, FourthStartOfADayCostsAnAdvertAndTheNextDayIsFree) {
    const auto left = [] { return Find<AttemptController>()->GetAttemptsLeft(); };
    for (const char* button : {"Play", "LooseScreen/Panel/Again", "LooseScreen/Panel/Again"}) {
        DropIntoEmptyShaft(button);
        // Placed straight below, the sign is hit from above, which ends the run at once instead of
        // costing a tenth.
        PutBelowBag("Sign");
        CauseOfLoss();
    }
    EXPECT_EQ(game.TextOf("LooseScreen/Panel/Again/Plate"), "Free attempts today: 0");
    EXPECT_TRUE(game.Sees("LooseScreen/Panel/Again/Advert"));
    game.Tap("LooseScreen/Panel/Again");
    game.Wait(0.5);
    game.Tap("Positive");
    game.Until("GameScreen/Pause", 8);
    EXPECT_EQ(left(), 0);

    // Set back during play and put right again, the clock gives no new day; only the next day does.
    for (const auto& [hours, attempts] : {std::pair{-48, 0}, {48, 0}, {12, 3}}) {
        game.GetClock().Advance(hours * 3600.0);
        // Lets the game run with the changed clock before the scene is loaded and the attempts are
        // read.
        game.Wait(0.1);
        game.LoadScene("FlyOrDieScene");
        EXPECT_EQ(left(), attempts) << hours;
    }
    game.Wait(0.5);
    game.Tap("Map");
    // The scene is already being left for the map, so this tap must not use up an attempt.
    game.Tap("Play");
    EXPECT_EQ(left(), 3) << "a start on the way out";
}

} // namespace

} // namespace Vorsa
