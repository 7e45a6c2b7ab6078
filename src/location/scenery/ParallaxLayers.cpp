#include "location/scenery/ParallaxLayers.h"

#include "engine/render/Camera.h"

namespace Vorsa {
namespace {

constexpr float StillSquaredDistance = 9.9999994e-11f;

bool IsSame(glm::vec2 a, glm::vec2 b) { return glm::dot(a - b, a - b) < StillSquaredDistance; }

} // namespace

void ParallaxLayer::MoveLayer(const Camera& camera) const {
    Node& layer = *_layerTransform;
    const float aboveCamera = layer.Position().y - camera.GetNode().Position().y;
    const float t = glm::clamp(aboveCamera / camera.orthographicSize * 0.5f + 0.5f, 0.0f, 1.0f);

    glm::vec2 position = layer.LocalPosition();
    if (_upperY != _bottomY) position.y = glm::mix(_bottomY, _upperY, t);
    if (_withDeltaX) position.x = glm::mix(_upperX, _bottomX, t);
    // The layer's height feeds back into its move: rounding alone would keep it shaking from one frame to the next
    // by a few millionths, which shows nowhere but redraws all it holds.
    if (!IsSame(position, layer.LocalPosition())) layer.SetLocalPosition(position);

    if (!_withScale) return;
    const float scale = glm::mix(_bottomScale, _upperScale, _isXScale && _isReverced ? 1 - t : t);
    layer.SetScale(_isXScale ? glm::vec2(scale, 1) : glm::vec2(1, scale));
}

void ParallaxLayers::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const glm::vec2 position = camera->GetNode().Position();
    if (!_isAlwaysEnabled && _oldCamPos && IsSame(*_oldCamPos, position)) return;
    for (const ParallaxLayer& layer : _parallaxLayers) layer.MoveLayer(*camera);
    _oldCamPos = position;
}

} // namespace Vorsa
