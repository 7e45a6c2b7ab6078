/*
 * Builds one scene of overlapping buttons, taps points on it and checks which button, if any,
 * reports a click. The fixture subscribes to the buttons it finds in the scene, and their
 * listeners append names to one shared string. Tap queues press and release, runs frames so the
 * input is handled, then takes the string and leaves it empty, so one tap's clicks don't show up
 * in the next result.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

#include <functional>

namespace Vorsa {
namespace {

class Pressing : public EngineTest {
protected:
    Pressing() {
        // An empty result from Tap means that nothing was clicked; two clicks would show as two
        // joined names and fail the comparison.
        for (Button* button : scene.GetAllInChildren<Button>(Inactive::Include))
            button->Clicked.Add(button, [this, button] { _clicked += button->GetNode().Name(); });
    }

    /// The names of the buttons that were clicked.
    std::string Tap(glm::vec2 down, glm::vec2 up) {
        PerRun<Input>().Queue(Input::Action::Press, down);
        PerRun<Input>().Queue(Input::Action::Release, up);
        Frame();
        Frame();
        return std::exchange(_clicked, {});
    }
    std::string Tap(glm::vec2 position) { return Tap(position, position); }

    Node& scene = Make(R"(
        children:
          - {name: Camera, at: [0, 10], Camera: {}}
          - name: Canvas
            Canvas: {}
            children:
              - {name: Raised, order: 1, at: [200, 0], size: [100, 100], Button: {}}
              - {name: Wide, at: [200, 0], size: [200, 100], Button: {}}
              - {name: Window, at: [0, 300], size: [100, 100], Clip: {}, children: [{name: Cut, size: [400, 100], Button: {}}]}
              - {name: Cover, active: false, anchor: fill, Image: {picture: Kit/white, blocksInput: true}}
          - {name: Sign, order: 99, at: [1, 10], size: [400, 100], Canvas: {inWorld: true}, Button: {}}
          - {name: Stall, at: [-3, 5], size: [1, 1], Button: {}}
          - {name: Walker, order: 5, at: [-6, 5], size: [1, 1], TapArea: {}})");

private:
    std::string _clicked;
};

TEST_F(Pressing, WhatLiesOnTopTakesTheTap) {
    // Raised spans x 150 to 250 and Wide 100 to 300, so both lie under 200 and the higher order
    // wins. Sign reaches under these points too, with order 99, but a canvas in the world lies
    // behind the one on the screen.
    EXPECT_EQ(Tap({200, 0}), "Raised");
    EXPECT_EQ(Tap({120, 0}), "Wide");
    EXPECT_EQ(Tap({-90, 0}), "Sign");
    EXPECT_EQ(Tap({-110, 0}), "");
    // Window is 100 wide around 0, so its Clip cuts the 400 wide button at 50: 40 hits, 60 misses.
    EXPECT_EQ(Tap({40, 300}), "Cut");
    EXPECT_EQ(Tap({60, 300}), "");

    scene.Find("Cover")->SetActive(true);
    EXPECT_EQ(Tap({120, 0}), "");
    EXPECT_EQ(Tap({-90, 0}), "");
}

TEST_F(Pressing, NoClickWhenReleasedElsewhereOrNotInteractable) {
    EXPECT_EQ(Tap({200, 0}, {120, 0}), "");
    // Raised still covers Wide here: the tap is swallowed, not passed down.
    scene.Find("Raised")->Require<Button>().interactable = false;
    EXPECT_EQ(Tap({200, 0}), "");
}

TEST_F(Pressing, WhatMovesInFrontOfAPressedThingInTheWorldDoesNotTakeTheTap) {
    constexpr glm::vec2 OnStall{-300, -500};
    Node& walker = *scene.Find("Walker");
    const auto tapWhile = [&](const std::function<void()>& meanwhile) {
        PerRun<Input>().Queue(Input::Action::Press, OnStall);
        Frame();
        meanwhile();
        return Tap(OnStall);
    };
    // As a robber walks in front of the manager between press and release.
    EXPECT_EQ(tapWhile([&] { walker.SetAt({-3, 5}); }), "Stall");
    // What stands in front at the press takes it.
    EXPECT_EQ(Tap(OnStall), "");
    // Moves Walker aside again, so that the last press lands on Stall and Cover alone decides the
    // outcome.
    walker.SetAt({-6, 5});
    // What opens over the world between press and release takes it too.
    EXPECT_EQ(tapWhile([&] { scene.Find("Cover")->SetActive(true); }), "");
}

} // namespace
} // namespace Vorsa
