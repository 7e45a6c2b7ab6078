/*
 * Takes the larger of the camera's own x and the target's x plus the lead, so following never
 * pulls it left.
 */
#include "minigames/runner/FollowCamera.h"

#include "engine/render/Camera.h"

namespace Vorsa {

float FollowCamera::LeftEdge() { return Camera::Main()->VisibleArea().min.x; }

void FollowCamera::OnLateFrame() {
    if (!target) return;
    const glm::vec2 position = GetNode().Position();
    GetNode().SetPosition({std::max(position.x, target->Position().x + _lead), position.y});
}

} // namespace Vorsa
