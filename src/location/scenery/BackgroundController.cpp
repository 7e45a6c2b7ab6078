/*
 * Moves the backdrop when the main camera's height changes: at y = 100 and a speed of 0.99 it goes
 * to 99.
 */
#include "location/scenery/BackgroundController.h"

#include "engine/render/Camera.h"

namespace Vorsa {

void BackgroundController::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const glm::vec2 position = camera->GetNode().Position();
    // An empty _lastPosition differs from every y, so the first frame with a camera places the
    // node.
    if (std::exchange(_lastPosition, position.y) != position.y)
        GetNode().SetPosition({position.x, position.y * _backgroundSpeed});
}

} // namespace Vorsa
