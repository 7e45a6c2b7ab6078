/*
 * Checks movements and layouts by their numbers: moves between points, flying coins, bobbing, a
 * progress bar, a slider of items, taps on a round button and cameras on a tall screen. Each test
 * builds a small node from text, lets the game run for a set time and compares positions with
 * values that can be worked out by hand.
 */
#include "engine/render/Camera.h"
#include "support/StageTest.h"
#include "support/TallScreen.h"
#include "ui/motion/IncomeMoneyEffectController.h"
#include "ui/motion/MovingSceneObject.h"
#include "ui/motion/YoYoEffect.h"
#include "ui/widgets/ItemsSlider.h"
#include "ui/widgets/ResizeProgressBar.h"

namespace Vorsa {
namespace {

using MotionTest = StageTest;

TEST_F(MotionTest, AMoveIsEasedFollowsItsTargetAndCompletesOnceUnlessStopped) {
    Node& node = Make("MovingSceneObject: {}");
    Node& target = Make("at: [200, 0]");
    auto& mover = node.Require<MovingSceneObject>();
    int arrivals = 0;
    mover.Interpolator = std::make_unique<AccelerateInterpolator>();
    mover.Move({0, 0}, {100, 0}, [&](Node&) { ++arrivals; });
    game.Wait(0.3);
    // A stopped move keeps its place and never reports an arrival; the single arrival counted at
    // the end belongs to the second move. At 25 of 100 the node is where half the time squared
    // puts it, while an even pace would have reached 50.
    mover.Stop();
    game.Wait(1);
    EXPECT_NEAR(node.Position().x, 25, 0.01);

    mover.Move({0, 0}, {0, 300}, target, [&](Node&) { ++arrivals; });
    game.Wait(0.3);
    // Moved in mid-flight: the node has to end where the target is now, not at (200, 0), where it
    // was when the move began.
    target.SetAt({-50, 70});
    game.Wait(1);
    EXPECT_EQ(node.Position(), glm::vec2(-50, 70));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MotionTest, CoinsFlyToTheCounterAndAreUsedAgain) {
    // The coins find their destination by this tag, so the node is made before the burst is shown.
    Make("{tag: MoneyTarget, at: [0, 600]}");
    Node& burst = Make("from: Templates/CoinBurst");
    for (int round = 0; round < 2; ++round) {
        burst.Require<IncomeMoneyEffectController>().Show(12, {0, 0}, 150, 1, false);
        game.Wait(0.6);
        EXPECT_EQ(FindAll<MovingSceneObject>().size(), 12U);
        game.Wait(1);
        EXPECT_TRUE(FindAll<MovingSceneObject>().empty());
    }
    // Two rounds of twelve coins leave twelve children, not 24. No mover was found after the first
    // round, yet its coins had stayed under the burst for the second.
    EXPECT_EQ(burst.ChildCount(), 12U);
    EXPECT_EQ(burst.Child(5).Position(), glm::vec2(0, 600));
}

TEST_F(MotionTest, ABobWaitsForItsDelayAndNeverStartsOnceSwitchedOff) {
    Node& bobbing = Make("YoYoEffect: {_delay: 1, _amplitude: 10, _duration: 1, _reversed: true}");
    Node& stopped = Make("YoYoEffect: {_delay: 1, _amplitude: 10, _duration: 1}");
    game.Wait(0.5);
    // Switched off after half of its delay, so the start that was still pending must not happen.
    stopped.Require<YoYoEffect>().SetEnabled(false);
    game.Wait(1.5);
    // Two seconds in all: one of delay and one of movement, which reaches the full amplitude,
    // downwards because it is reversed.
    EXPECT_NEAR(bobbing.At().y, -10, 0.1);
    EXPECT_EQ(stopped.At().y, 0);
}

TEST_F(MotionTest, ABarShrinksTowardsItsEdgeButNotBelowItsMinimum) {
    // The bar spans -100 to 100 and -20 to 20. At the minimum of 0.25 a width of 50 or a height of
    // 10 is left, against the edge named.
    const std::pair<std::string, Rect> cases[] = {{"Left", {{-100, -20}, {-50, 20}}},
                                                  {"Right", {{50, -20}, {100, 20}}},
                                                  {"Top", {{-100, 10}, {100, 20}}},
                                                  {"Bot", {{-100, -20}, {100, -10}}}};
    for (const auto& [direction, area] : cases) {
        Node& bar = Make("{size: [200, 40], children: [{name: Fill, anchor: fill, Image: {}}], "
                         "ResizeProgressBar: {_progressImage: Fill, _minProgress: 0.25, _direction: " +
                         direction + "}}");
        // Set to another value first, to show that the second size is taken from the full bar and
        // not from one already shrunk.
        bar.Require<ResizeProgressBar>().SetProgress(0.7f);
        bar.Require<ResizeProgressBar>().SetProgress(0);
        EXPECT_EQ(bar.Child(0).Transform() * bar.Child(0).Bounds(), area) << direction;
    }
}

TEST_F(MotionTest, ItemsSlideOutFromBehindTheirButton) {
    Node& node = Make(R"(
ItemsSlider: {_button: Open, _items: [Item]}
children: [{name: Item, at: [0, -90], size: [60, 60], Button: {}}, {name: Open, size: [60, 60], Button: {}}]
)");
    game.Wait(0.1);
    // While closed, the item rests behind the button, which takes the tap.
    EXPECT_FALSE(game.CanTap("Item"));
    game.Tap("Open");
    game.Wait(0.3);
    EXPECT_EQ(node.Find("Item")->At().y, -90);
    // Without animation the item is back at once, so no wait comes before the check.
    node.Require<ItemsSlider>().SetExpanded(false, false);
    EXPECT_EQ(node.Find("Item")->At().y, 0);
}

TEST_F(MotionTest, AnOpaqueClickButtonLetsTapsThroughItsEmptyCorners) {
    Node& node = Make("{size: [200, 200], Image: {picture: Kit/disc}, Button: {}, OpaqueClickButton: {}}");
    int clicks = 0;
    node.Require<Button>().Clicked.Add(&node, [&] { ++clicks; });
    // The disc has a radius of 100 around (360, 640). This point is 90 off both ways, about 127
    // from the centre: inside the square but outside the disc. The next tap is 90 off one way only
    // and hits.
    game.Tap("450 550");
    EXPECT_EQ(clicks, 0);
    game.Tap("450 640");
    EXPECT_EQ(clicks, 1);
}

class TallScreenTest : public StageTest {
protected:
    TallScreenTest() : StageTest(TallScreen()) {}
};

TEST_F(TallScreenTest, ItShowsMoreHeightAndTheSameWidth) {
    // The width stays 720, so the height is 720 × 2340 / 1080 = 1560.
    EXPECT_NEAR(Dialogs().GetNode().Size().y, 1560, 0.01);
    EXPECT_NEAR(Make("{Camera: {}, MapCamResizer: {}}").Require<Camera>().orthographicSize, 10.48125, 1e-4);
    // Half the base width times the screen's ratio: 3.6 × 2340 / 1080 = 7.8.
    EXPECT_NEAR(Make("{Camera: {}, CamResizer: {_baseWidth: 7.2}}").Require<Camera>().orthographicSize, 7.8, 1e-4);
    EXPECT_EQ(Make("{at: [30, -10], SafeAreaTopResizer: {}}").At(), glm::vec2(0, -15));
}

} // namespace
} // namespace Vorsa
