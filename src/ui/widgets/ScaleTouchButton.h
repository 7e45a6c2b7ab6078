#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Gives its node another scale while it is pressed.
class ScaleTouchButton : public Component, public PointerListener {
    void OnStart() override { _normalScale = GetNode().Scale(); }
    void OnPointerDown(const Pointer& /*pointer*/) override { GetNode().SetScale(_touchedScale); }
    void OnPointerUp(const Pointer& /*pointer*/) override { GetNode().SetScale(_normalScale); }

    float _touchedScale = 1.05f;
    glm::vec2 _normalScale{1};
    BOOST_DESCRIBE_CLASS(ScaleTouchButton, (Component), (), (), (_touchedScale))
};

} // namespace Vorsa
