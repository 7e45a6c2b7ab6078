#include "minigames/runner/RepeatBackground.h"

#include "engine/physics/Collider.h"

namespace Vorsa {

void RepeatBackground::OnCreated() { _groundHorizontalLength = GetNode().Require<BoxCollider>().Size().x; }

void RepeatBackground::OnFrame() {
    const glm::vec2 position = GetNode().Position();
    if (position.x < -_groundHorizontalLength)
        GetNode().SetPosition(position + glm::vec2(2 * _groundHorizontalLength, 0));
}

} // namespace Vorsa
