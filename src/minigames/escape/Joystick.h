#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// An on-screen stick that appears under the finger anywhere on its node, and goes back to its rest when let go.
class Joystick : public Component, public PointerListener, public DragListener {
public:
    /// Whether a finger pushes it; one that merely rests on the middle gives no direction.
    bool IsHeld() const { return _axes != glm::vec2(0); }
    /// Horizontal and vertical, within the unit circle.
    glm::vec2 Axes() const { return _axes; }
    /// Forgets the finger, which steers again only after a new press.
    void Release();

private:
    void OnCreated() override { _rest = _base->At(); }
    void OnDisabled() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    void OnDrag(const Pointer& pointer) override;

    Ref<Node> _base;
    /// A child of the base.
    Ref<Node> _stick;
    float _reach = 80;
    float _deadZone = 14;

    glm::vec2 _rest{0};
    glm::vec2 _axes{0};
    bool _touched = false;

    BOOST_DESCRIBE_CLASS(Joystick, (Component), (), (), (_base, _stick, _reach, _deadZone))
};

} // namespace Vorsa
