/*
 * Scales and fades the drawing for a short time after the node is switched on.
 */
#include "ui/motion/PopIn.h"

#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace Vorsa {

void PopIn::OnEnabled() { _startTime = Time::RealNow(); }

bool PopIn::Modify(DrawState& state) const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _startTime);
    if (elapsed >= _duration) return true;
    const float scale = glm::mix(_startScale, 1.0f, Eased(Ease::OutBack, elapsed / _duration));
    // The shift keeps the node's position fixed: at x = 100 and scale 0.75, 25 + 0.75 * 100 is 100
    // again.
    state.view = state.view * Affine::From(GetNode().Position() * (1 - scale), 0, glm::vec2(scale));
    state.tint.a *= Eased(Ease::OutQuart, elapsed / _duration);
    return true;
}

} // namespace Vorsa
