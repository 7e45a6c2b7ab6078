#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Keeps a distant backdrop almost still on the screen while the camera moves.
class BackgroundController : public Component {
    void OnLateFrame() override;

    /// The share of the camera's movement that it follows.
    float _backgroundSpeed = 0.99f;
    std::optional<float> _lastPosition;

    BOOST_DESCRIBE_CLASS(BackgroundController, (Component), (), (), (_backgroundSpeed))
};

} // namespace Vorsa
