/*
 * Lays out the fall's scenery from the camera's height on late frames, and sends clouds on endless
 * tweens. Setup must measure a tile and fix the limits before the column can move; until then a
 * tile height of zero holds the late frame back.
 */
#include "minigames/flying/FODScenery.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Vorsa {
namespace {

void PlaceAt(const Image& image, float y) { image.GetNode().SetPosition({image.GetNode().Position().x, y}); }
float HeightOf(const Image& image) { return image.Area().Size().y; }

} // namespace

Rect WorldArea(const Image& image) { return image.GetNode().Transform() * image.Area(); }

void FODBackController::Setup(float top, float bottom) {
    _spriteHeight = HeightOf(*_spriteRenderers.at(0));
    const float viewHalfHeight = _spriteHeight * static_cast<float>(_spriteRenderers.size()) / 2;
    // The limits are for the column's middle, so three tiles of 10 between 10 and -90 give -5 and
    // -75. A span shorter than the column would put the bottom above the top, which std::clamp
    // does not allow, hence the std::min.
    _top = top - viewHalfHeight;
    _bottom = std::min(bottom + viewHalfHeight, _top);
    OnLateFrame();
}

void FODBackController::OnLateFrame() {
    if (_spriteHeight > 0) SetY(Camera::Main()->GetNode().Position().y);
}

void FODBackController::SetY(float cameraY) {
    const auto count = static_cast<int>(_spriteRenderers.size());
    const float descent = _top - std::clamp(cameraY, _bottom, _top);
    const float upperEdge = _top - _parallax * descent + _spriteHeight * static_cast<float>(count) / 2;
    if (_topRenderer) PlaceAt(*_topRenderer, upperEdge + HeightOf(*_topRenderer) / 2);

    // Once the camera has passed a whole tile the column keeps one ahead of it, since the player looks downwards.
    const auto passed = static_cast<int>(descent * (1 - _parallax) / _spriteHeight);
    // With tiles of 10, a parallax of 0.5 and a descent of 30, one tile is passed and rows 2 to 4
    // are laid, which three renderers take in the order 2, 0, 1.
    const int firstRow = passed > 0 ? passed + 1 : 0;
    for (int row = firstRow; row < firstRow + count; ++row)
        PlaceAt(*_spriteRenderers[static_cast<size_t>(row % count)],
                upperEdge - _spriteHeight * (static_cast<float>(row) + 0.5f));
}

void FODBottomView::Setup(float bottom) { PlaceAt(*_spriteRenderer, bottom - HeightOf(*_spriteRenderer) / 2); }

void FODCloud::OnStart() {
    const Tween drift = Tweens::LocalMoveX(GetNode(), 8, Random::Range(16.0f, 32.0f));
    drift.SetEase(Ease::Linear).SetLoops(Tween::Forever).Seek(Random::Range(0.0f, 1.0f));
}

} // namespace Vorsa
