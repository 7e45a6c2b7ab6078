/*
 * Reads the strip's length once at creation, then checks each frame: with a length of 20, a strip
 * at -20.5 jumps to 19.5.
 */
#include "minigames/runner/RepeatBackground.h"

#include "engine/physics/Collider.h"

namespace Vorsa {

void RepeatBackground::OnCreated() { _groundHorizontalLength = GetNode().Require<BoxCollider>().Size().x; }

void RepeatBackground::OnFrame() {
    if (GetNode().Position().x < -_groundHorizontalLength) RepositionBackground();
}

void RepeatBackground::RepositionBackground() {
    GetNode().SetPosition(GetNode().Position() + glm::vec2(2 * _groundHorizontalLength, 0));
}

} // namespace Vorsa
