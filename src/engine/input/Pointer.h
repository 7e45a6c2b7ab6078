#pragma once

#include "engine/math/Vec2.h"

namespace Vorsa {

/// Where the finger is, on the screen; `Camera::ScreenToWorld` gives the world's point.
struct Pointer {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    /// The movement since the last report.
    glm::vec2 delta{0};
};

/// Inherited by a component that wants presses. A press goes to the topmost thing under the finger (a `Button`, a
/// `TapArea`, a graphic that blocks input) and from there up the tree to the first node with a live listener.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Follows every press: on release, or when a drag listener further up takes the finger over.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// Released over the node that was pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

protected:
    ~PointerListener() = default;
};

/// Inherited by a component that wants drags; found like a `PointerListener`.
class DragListener {
public:
    virtual void OnDragBegin(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
    /// Notches of the mouse wheel; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

} // namespace Vorsa
