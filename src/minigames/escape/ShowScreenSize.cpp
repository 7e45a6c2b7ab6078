/*
 * Records the screen's size, which the road map reads, and sets the camera's half-height to match
 * it.
 */
#include "minigames/escape/ShowScreenSize.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/escape/GD.h"

namespace Vorsa {

void ShowScreenSize::OnCreated() {
    const glm::vec2 size = PerRun<Screen>().Size();
    GD::Current().sW = size.x;
    GD::Current().sH = size.y;
    GetNode().Require<Camera>().orthographicSize = size.y / 2;
}

} // namespace Vorsa
