/*
 * Sets the backdrop's x afresh from the camera's each late frame, so no error builds up.
 */
#include "minigames/runner/SlidingBackdrop.h"

#include "engine/render/Camera.h"

namespace Vorsa {

void SlidingBackdrop::OnLateFrame() {
    const float cameraX = Camera::Main()->GetNode().Position().x;
    // With a factor of 0.5 and a period of 10, a camera at 28 gives remainder 4 and x 24.
    GetNode().SetPosition({cameraX - std::remainder(cameraX * _factor, _period), GetNode().Position().y});
}

} // namespace Vorsa
