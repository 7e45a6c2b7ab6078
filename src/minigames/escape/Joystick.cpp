/*
 * Turns a finger's drag into axes for steering, and centres them again on release.
 */
#include "minigames/escape/Joystick.h"

namespace Vorsa {

void Joystick::OnPointerDown(const Pointer& pointer) {
    _touched = true;
    _base->SetScreenPosition(pointer.position);
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (!_touched) return;
    const glm::vec2 push = pointer.position - pointer.pressPosition;
    const float length = glm::length(push);
    // With a reach of 80, a push of 40 gives length 0.5, and one of 160 is cut to 1.
    _axes = length < _deadZone ? glm::vec2(0) : push / std::max(length, _reach);
    _stick->SetAt(_axes * _reach);
}

void Joystick::Release() {
    if (!std::exchange(_touched, false)) return;
    _axes = {0, 0};
    _base->SetAt(_rest);
    _stick->SetAt({0, 0});
}

} // namespace Vorsa
