/*
 * Turns taps, swipes and scrolls into driver calls or queued input, each at a measured pace. A tap
 * by path asks the driver first whether the target can be tapped. A tap by node looks through what
 * is on the screen for a listening thing inside that node and hands its point, written as text, to
 * the tap by path. Scrolling repeats drags until the node is near the middle or stops coming
 * nearer.
 */
#include "bot/Finger.h"

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

/// From the middle of the screen, in its units.
constexpr float ClearReach = 360;
constexpr float LongestDrag = 900;

std::string AsTarget(glm::vec2 point) {
    const glm::vec2 pixels = PerRun<Screen>().ToPixels(point);
    return fmt::format("{:.0f} {:.0f}", pixels.x, pixels.y);
}

bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

} // namespace

bool Finger::Tap(const std::string& target, double pauseSeconds) {
    if (!_game.CanTap(target)) return false;
    _game.Tap(target);
    _game.Wait(pauseSeconds);
    return true;
}

bool Finger::Tap(const Node& node, double pauseSeconds) {
    for (const Sight::Thing& thing : Sight::Everything()) {
        if (!thing.Listens() || !IsWithin(thing.node, node)) continue;
        // A thing without a reachable point is passed over; the first that has one settles the
        // answer.
        if (const auto point = Sight::Reach(thing)) return Tap(AsTarget(*point), pauseSeconds);
    }
    return false;
}

bool Finger::Swipe(const std::string& target, glm::vec2 distance) {
    if (!_game.CanTap(target)) return false;
    _game.Drag(target, distance * PerRun<Screen>().PixelsPerUnit(), 0.3);
    _game.Wait(ReachSeconds);
    return true;
}

void Finger::Pull(glm::vec2 from, float distance) {
    constexpr int MovingFrames = 18;
    Input& input = PerRun<Input>();
    input.Queue(Input::Action::Press, from);
    _game.RunFrame();
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        // Each move is measured from the start, so frame 9 of 18 in a pull of 900 stands at 450.
        input.Queue(Input::Action::Move, from + glm::vec2(0, distance * static_cast<float>(frame) / MovingFrames));
        _game.RunFrame();
    }
    _game.Wait(RepeatSeconds);
    input.Queue(Input::Action::Release, from + glm::vec2(0, distance));
    _game.RunFrame();
}

void Finger::ScrollTo(const Node& node) {
    const Screen& screen = PerRun<Screen>();
    // At either end of the building the node stops coming nearer.
    for (float before = INFINITY;;) {
        const float height = node.ScreenPosition().y;
        // Infinity lets the first pass through; after that a drag must gain more than one unit, so
        // going from 1000 to 999.5 ends the loop.
        if (std::abs(height) <= ClearReach || std::abs(height) >= before - 1) return;
        before = std::abs(height);
        const float distance = std::clamp(height, -LongestDrag, LongestDrag);
        // A height of 1000 is cut to 900, and the drag runs from 360 to -540, on both sides of the
        // middle.
        Pull({screen.Area().max.x - 4, distance * 0.4f}, -distance);
    }
}

} // namespace Vorsa
