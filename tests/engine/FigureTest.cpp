/*
 * Plays clips on a small two-bone figure and checks its reports, bone positions and shown pieces.
 * Listeners in the fixture gather events and completions in one list, in the order they come. Step
 * moves the figure by a chosen time within a single frame, so a test can jump over events, laps
 * and whole clips at once. The clips are built for sums by hand: one turns the arm by 90 degrees,
 * one pushes the hand outwards, and one mirrors the first.
 */
#include "engine/figure/Figure.h"

#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FigureTest : public EngineTest {
protected:
    FigureTest() {
        figure.Signalled.Add(&figure, [this](std::string_view name) { heard.emplace_back(name); });
        figure.Completed.Add(&figure,
                             [this](std::string_view clip) { heard.push_back("end of " + std::string(clip)); });
    }

    /// Long frames are made with the time scale, since the engine caps a frame's length.
    void Step(float seconds) {
        figure.timeScale = seconds / FrameSeconds;
        Frame();
    }
    // Scales the position to the units of the figure's description, in which the hand rests at
    // (100, 0).
    glm::vec2 Hand() const { return figure.BonePosition("hand") * 100.0f; }

    Figure& figure = Make(R"(
Figure:
  figure:
    bones:
      - {name: arm}
      - {name: hand, parent: arm, at: [100, 0]}
    slots:
      - {name: held, bone: hand, piece: bag}
      - {name: face, bone: arm, piece: head}
    skins:
      default: [Cast/Robber]
      rich: {sheets: [Cast/Manager1], pieces: {bag: Icons/coin}}
    clips:
      raise:
        length: 1
        bones: {arm: {rotation: [0, 90], ease: Linear}}
        events: {0: begin, 0.5: half, 1: last}
      raise_left: {from: raise, mirror: true}
      reach:
        length: 1
        bones: {hand: {x: [50]}}
        slots: {held: {alpha: [0.5]}, face: {piece: {0: head_happy, 0.5: none}}}
)")
                         .Require<Figure>();
    std::vector<std::string> heard;
};

TEST_F(FigureTest, ReportsEachEventAndCompletionOnceAtAnyStep) {
    for (const float step : {0.01f, 0.25f, 0.7f, 50.0f}) {
        heard.clear();
        figure.Play("raise", {.onComplete = [this] { heard.emplace_back("done"); }});
        // Even the smallest step covers 1.5 seconds this way, enough to finish the clip; the
        // largest passes it in the first frame. The remaining steps show that a finished clip does
        // not report again.
        for (int i = 0; i < 150; ++i) Step(step);
        EXPECT_THAT(heard, ElementsAre("begin", "half", "last", "done", "end of raise")) << step;
    }
}

TEST_F(FigureTest, OneLongStepPassesThroughLapsAndQueuedClips) {
    figure.Loop("raise", {.timeScale = 2});
    // At double speed this is 1.6 seconds of the clip: one full lap and 0.6 of the next.
    Step(0.8f);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "last", "end of raise", "begin", "half"));

    heard.clear();
    figure.Queue("reach");
    figure.Queue("raise_left");
    // The running lap has 0.4 left, which takes 0.2 seconds at double speed. The loop then gives
    // way to the queue: "reach" uses one second, and 0.1 is left for "raise_left".
    Step(1.3f);
    EXPECT_THAT(heard, ElementsAre("last", "end of raise", "end of reach", "begin"));
    EXPECT_EQ(figure.CurrentClip(), "raise_left");
    EXPECT_NEAR(figure.ClipTime(), 0.1f, 1e-4f);
}

TEST_F(FigureTest, AClipReplacedByAListenerReportsNothingMore) {
    const FigureData& own = figure.Data();
    const std::function<void()> interruptions[] = {[&] { figure.Loop("reach"); }, [&] { figure.ClearTracks(); },
                                                   [&] { figure.SetData(FigureData::Load("Figures/Robber")); }};
    for (const auto& interrupt : interruptions) {
        heard.clear();
        figure.SetData(own);
        const auto listener = figure.Signalled.Add(&figure, [&](std::string_view name) {
            if (name == "half") interrupt();
        });
        figure.Play("raise", {.onComplete = [] { ADD_FAILURE(); }});
        // Long enough to pass the end of the clip in the same frame, so "last" and the completion
        // would follow if the interruption did not cut them off. The rest of the step is not spent
        // on the new clip either, or "reach" would report its laps.
        Step(5);
        EXPECT_THAT(heard, ElementsAre("begin", "half"));
        // Otherwise this listener would interrupt the next round as well, with the previous
        // round's action.
        figure.Signalled.Remove(listener);
    }
}

TEST_F(FigureTest, ACompletionEndsWithItsOwner) {
    Node& owner = Node::Create("owner");
    figure.Play("reach", {.onComplete = [] { ADD_FAILURE(); }, .owner = &owner});
    // The callback goes with its owner, but the clip plays on and the figure's own Completed is
    // still reported.
    owner.Destroy();
    Step(0.1f);
    Step(1);
    EXPECT_THAT(heard, ElementsAre("end of reach"));
}

TEST_F(FigureTest, TracksLayerBlendAndMirror) {
    figure.Play("raise_left");
    figure.Play("reach", {.track = 1});
    Step(0.5f);
    // Halfway, the arm is turned by 45 degrees and the second track has pushed the hand from 100
    // to 150. That gives 150 * cos 45 = 106.07 on both axes, with x negated by the mirroring.
    EXPECT_NEAR(Hand().x, -106.07f, 0.1f);
    EXPECT_NEAR(Hand().y, 106.07f, 0.1f);

    Step(1);
    // Fades the second track out over one second. The raised arm is held upright, so after half of
    // it the hand has half its push left: 100 + 25 = 125.
    figure.Empty(1, 1);
    Step(0.5f);
    EXPECT_NEAR(Hand().y, 125, 0.1f);
    figure.ClearTracks();
    EXPECT_NEAR(Hand().x, 100, 0.1f);
}

TEST_F(FigureTest, SlotsFollowSkinClipAndOverrides) {
    figure.SetSkin("rich");
    figure.Play("reach");
    EXPECT_EQ(figure.ShownIn("held"), Picture("Icons/coin"));
    // The clip names the piece and the skin decides which sheet it comes from, so the same name
    // gives the manager's head here.
    EXPECT_EQ(figure.ShownIn("face"), Picture("Cast/Manager1/head_happy"));
    Step(0.6f);
    EXPECT_FALSE(figure.ShownIn("face"));

    figure.SetSlotAlpha("held", 0);
    // A piece set by hand wins over the clip, which shows none at this time. The picture comes
    // from the default skin's sheet although "rich" is worn.
    figure.SetSlotPiece("face", "pistol");
    EXPECT_FALSE(figure.ShownIn("held"));
    EXPECT_EQ(figure.ShownIn("face"), Picture("Cast/Robber/pistol"));
    figure.SetToSetupPose();
    EXPECT_TRUE(figure.ShownIn("held"));
}

TEST_F(FigureTest, FaultsInAFigureNameTheirLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"bones: [{name: a, parent: nobody}]", "no 'nobody'"},
        {"slots: [{name: a, bone: root, piece: tuba}]", "no skin has the piece 'tuba'"},
        {"skins: {a: [No/Sheet]}", "unknown sheet"},
        {"clips: {a: {length: 1, events: {2: late}}}", "outside its clip"},
        {"clips: {a: {length: 1, bones: {root: {z: [1]}}}}", "unknown channel"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Make("Figure:\n  figure:\n    from: Figures/Person\n    " + fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":4:"), HasSubstr(fault.second))));
}

} // namespace
} // namespace Vorsa
