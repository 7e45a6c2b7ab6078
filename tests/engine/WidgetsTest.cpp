/*
 * Puts layouts, toggles, a slider and a scroll view on a canvas and drives them with finger and
 * wheel input. Each action gets a frame of its own, so the widgets see press, moves and release
 * one after another. Expected positions follow from the sizes given in the YAML, with the canvas
 * centre as origin.
 */
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

class WidgetsTest : public EngineTest {
protected:
    Node& OnScreen(const std::string& yaml) {
        Node& node = Make(yaml, &Make("Canvas: {}"));
        // Lets the layouts place their children before a test reads or taps them.
        Frame();
        return node;
    }

    void Finger(Input::Action action, glm::vec2 position, float notches = 0) {
        PerRun<Input>().Queue(action, position, notches);
        Frame();
    }

    void Tap(glm::vec2 position) {
        Finger(Input::Action::Press, position);
        Finger(Input::Action::Release, position);
    }

    // Leaves the finger down at the end, so a test can look at the drag before it queues the
    // release. The distance is split evenly: 180 over 6 frames is 30 a frame.
    void Pull(float distance, int frames) {
        Finger(Input::Action::Press, {0, 0});
        for (int i = 1; i <= frames; ++i)
            Finger(Input::Action::Move, {0, distance * static_cast<float>(i) / static_cast<float>(frames)});
    }
};

TEST_F(WidgetsTest, LayoutsSkipHiddenChildrenAndFitFromTheInsideOut) {
    Node& column = OnScreen(R"(
size: [300, 0]
pivot: [0.5, 1]
ColumnLayout: {spacing: 10, padding: [0, 5], fit: true}
children:
  - name: Row
    size: [300, 40]
    RowLayout: {spacing: 20, align: End}
    children: [{name: A, size: [50, 10]}, {size: [99, 10], active: false}, {name: B, size: [30, 10], pivot: [0, 0]}]
  - name: Grid
    size: [300, 0]
    GridLayout: {columns: 2, cell: [100, 50], spacing: [10, 10], fit: true}
    children: [{}, {}, {name: Third}]
)");
    // Padding, row, spacing, grid, padding. The grid has two rows: 50 + 10 + 50 = 110.
    EXPECT_EQ(column.Size().y, 5 + 40 + 10 + 110 + 5);
    // The row ends at x = 150. B takes 120 to 150, and after a gap of 20 A takes 50 to 100, with
    // its centre at 75. The hidden child uses up neither width nor a gap. B's position is its
    // lower left corner, because of its pivot.
    EXPECT_EQ(column.Find("A")->Position(), glm::vec2(75, -25));
    EXPECT_EQ(column.Find("B")->Position(), glm::vec2(120, -30));
    EXPECT_EQ(column.Find("Third")->Position(), glm::vec2(-55, -140));
}

TEST_F(WidgetsTest, AGroupKeepsExactlyOneToggleOnWhileALoneOneFlips) {
    Node& root = OnScreen(R"(
ToggleGroup: {}
children:
  - {name: A, at: [-100, 0], size: [80, 80], Toggle: {isOn: true, group: .., on: ./Mark}, children: [{name: Mark}]}
  - {name: B, size: [80, 80], Toggle: {group: ..}}
  - {name: Lone, at: [100, 0], size: [80, 80], Toggle: {isOn: true}}
)");
    int changes = 0;
    root.Find("B")->Require<Toggle>().Changed.Add(&root, [&](bool) { ++changes; });
    Tap({0, 0});
    // A second tap on the toggle that is on must not turn it off, or the group would have none;
    // hence one change in all.
    Tap({0, 0});
    Tap({100, 0});
    EXPECT_TRUE(root.Find("B")->Require<Toggle>().IsOn());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(root.Find("Mark")->IsActive());
    EXPECT_FALSE(root.Find("Lone")->Require<Toggle>().IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerUpToItsEnds) {
    Node& node =
        OnScreen("{size: [240, 60], Slider: {min: -40, max: 0, inset: 20, handle: Knob}, children: [{name: Knob}]}");
    Finger(Input::Action::Press, {50, 0});
    // The inset leaves a track from -100 to 100. At 50 that is three quarters of the way: -40 +
    // 0.75 * 40 = -10.
    EXPECT_FLOAT_EQ(node.Require<Slider>().Value(), -10);
    // Beyond the end and well above the slider: a held finger is still followed, and value and
    // knob stop at the end of the track.
    Finger(Input::Action::Move, {-300, 200});
    EXPECT_EQ(node.Require<Slider>().Value(), -40);
    EXPECT_EQ(node.Find("Knob")->Position().x, -100);
}

TEST_F(WidgetsTest, AScrollViewCoastsSpringsBackAndTakesTheFingerFromAButton) {
    Node& node = OnScreen(R"(
size: [300, 400]
ScrollView: {content: Content}
children: [{name: Content, anchor: fillTop, pivot: [0.5, 1], size: [0, 2000], Button: {}}]
)");
    auto& view = node.Require<ScrollView>();
    node.Find("Content")->Require<Button>().Clicked.Add(&node, [] { ADD_FAILURE() << "a drag clicked"; });

    Pull(-180, 6);
    // Pulled past its top, the content gives way by less than half of the finger's 180, then
    // springs back to exactly 0.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-90)));
    Finger(Input::Action::Release, {0, -180});
    Wait(1);
    EXPECT_EQ(view.Offset(), 0);

    Pull(180, 6);
    Finger(Input::Action::Release, {0, 180});
    Wait(3);
    // The drag accounts for 180; the rest is coasting after the release.
    EXPECT_GT(view.Offset(), 300);

    Finger(Input::Action::Wheel, {0, 0}, -40);
    Wait(3);
    // The wheel asks for more than there is, so the view stops at content minus window: 2000 -
    // 400.
    EXPECT_EQ(view.Offset(), 1600);
}

} // namespace
} // namespace Vorsa
