#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

/// A fill that grows to the right, from one width at 0 to another at 1. Values are not clamped.
class CustomUiSlider : public Component {
public:
    void SetValue(float normalizedPercent);
    /// The width grows over the duration, while the fill's middle moves at once.
    void SetValue(float normalizedPercent, float duration);
    void KillPotentialTween();

private:
    /// Moves the fill's middle for a value, and gives the size that goes with it.
    glm::vec2 Place(float normalizedPercent);

    float _startWidth = 0;
    float _finishWidth = 0;
    Ref<Node> _targetFilling;
    std::optional<glm::vec2> _defaultPosition;
    BOOST_DESCRIBE_CLASS(CustomUiSlider, (Component), (), (), (_startWidth, _finishWidth, _targetFilling))
};

} // namespace Vorsa
