#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <span>
#include <string>

/// What a player could see on the screen now, and where a finger would reach it.
namespace Vorsa::Sight {

struct Thing {
    enum class Kind { Label, Button, Area, Drag, Picture };

    bool Listens() const { return kind != Kind::Label && kind != Kind::Picture; }

    Kind kind;
    Node* node;
    /// On the screen.
    Rect area;
    std::string text;
    /// On the screen, as if nothing clipped it: the hit area of what listens, the drawn area of a graphic.
    glm::vec2 size{0};
    /// A label's characters as drawn, after shrinking, in screen units.
    float textSize = 0;
};

/// From back to front: the graphics that are not faded out, then all that listens to the pointer.
std::vector<Thing> Everything();

/// The things that a target names, frontmost first: a label's `"text"`, or the end of the path of the thing's node or
/// of an ancestor of it.
std::vector<Thing> Matching(const std::string& target);

/// A point at which a press reaches the thing, or whatever listens for it; none if it is covered.
std::optional<glm::vec2> Reach(const Thing& thing);

/// The buttons that lead on from a dialog or a strip, in the order of preference: a prize is taken before its window
/// is closed. The calendar opens by itself, so these take the daily prize too.
inline constexpr std::array<std::string_view, 9> WaysOn{
    "Continue", "Skip",     "Collect", "Take", "Stand/Card/Action", "DiamondsHint/Confirm",
    "Close",    "Negative", "Positive"};

/// The first thing that a tap would reach whose path ends with one of the ends, taken in their order; one look at the
/// screen serves for all of them.
std::optional<Thing> FirstTappable(std::span<const std::string_view> ends);

} // namespace Vorsa::Sight
