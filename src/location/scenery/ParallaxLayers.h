#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Camera;

/// A node that shifts and stretches with its height on the screen, from its bottom values at the lower edge to its
/// upper values at the top.
struct ParallaxLayer {
    void MoveLayer(const Camera& camera) const;

    float _bottomScale = 1;
    float _bottomX = 0;
    float _bottomY = 0;
    Ref<Node> _layerTransform;
    float _upperScale = 1;
    float _upperX = 0;
    float _upperY = 0;
    bool _withDeltaX = false;
    bool _withScale = false;
    bool _isXScale = false;
    bool _isReverced = false;
};
BOOST_DESCRIBE_STRUCT(ParallaxLayer, (),
                      (_bottomScale, _bottomX, _bottomY, _layerTransform, _upperScale, _upperX, _upperY, _withDeltaX,
                       _withScale, _isXScale, _isReverced))

/// Moves its layers whenever the camera has moved.
class ParallaxLayers : public Component {
    void OnLateFrame() override;

    std::vector<ParallaxLayer> _parallaxLayers;
    /// Moves them in every frame: for layers that travel far enough to change their own height on the screen.
    bool _isAlwaysEnabled = false;
    std::optional<glm::vec2> _oldCamPos;

    BOOST_DESCRIBE_CLASS(ParallaxLayers, (Component), (), (), (_parallaxLayers, _isAlwaysEnabled))
};

} // namespace Vorsa
