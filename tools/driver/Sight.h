#pragma once

#include "engine/scene/Node.h"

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
};

/// From back to front: the graphics that are not faded out, then all that listens to the pointer.
std::vector<Thing> Everything();

/// The things that a target names, frontmost first: a label's `"text"`, or the end of the path of the thing's node or
/// of an ancestor of it.
std::vector<Thing> Matching(const std::string& target);

/// A point at which a press reaches the thing, or whatever listens for it; none if it is covered.
std::optional<glm::vec2> Reach(const Thing& thing);

} // namespace Vorsa::Sight
