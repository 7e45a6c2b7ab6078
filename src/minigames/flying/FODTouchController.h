#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class FODBag;

/// Turns sideways drags into steering and vertical swipes into changes of speed. Its node must ride on the camera, so
/// that the fall itself is not taken for a swipe.
class FODTouchController : public Component, public PointerListener, public DragListener {
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// How far the finger has come since it went down, in world units.
    glm::vec2 Travel(const Pointer& pointer) const;

    Ref<FODBag> _bag;
    glm::vec2 _startTouchPoint{0};
    glm::vec2 _startTouchPosition{0};
    glm::vec2 _startTouchBagPosition{0};
    bool _touchSwipePossible = false;

    BOOST_DESCRIBE_CLASS(FODTouchController, (Component), (), (), (_bag))
};

} // namespace Vorsa
