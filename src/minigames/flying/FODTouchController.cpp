/*
 * Steers the bag from one finger: the press records where finger, node and bag are, drags set the
 * bag's x from that record, and the release may count as a swipe.
 */
#include "minigames/flying/FODTouchController.h"

#include "engine/render/Camera.h"
#include "minigames/flying/FODBag.h"

namespace Vorsa {
namespace {

constexpr float WidestSwipe = 0.5f;
constexpr float ShortestSwipe = 2;

} // namespace

void FODTouchController::OnPointerDown(const Pointer& pointer) {
    _startTouchPoint = Camera::ScreenToWorld(pointer.position);
    _startTouchPosition = GetNode().Position();
    // A finger that goes down during the throw must not start from the place where the bag is parked.
    _startTouchBagPosition = _bag->IsInFlight() ? _bag->GetNode().Position() : _bag->StartPosition();
    _touchSwipePossible = true;
}

void FODTouchController::OnDrag(const Pointer& pointer) {
    const float sideways = Travel(pointer).x;
    _bag->MoveToX(_startTouchBagPosition.x + sideways);
    // This is not undone when the finger comes back; only the next press allows a swipe again.
    if (std::abs(sideways) > WidestSwipe) _touchSwipePossible = false;
}

void FODTouchController::OnPointerUp(const Pointer& pointer) {
    _bag->StopXMove();
    if (!_touchSwipePossible) return;
    const float swipe = Travel(pointer).y;
    // A swipe up brakes and one down speeds up; exactly 2 units do neither.
    if (swipe > ShortestSwipe) _bag->SlowDown();
    if (swipe < -ShortestSwipe) _bag->SpeedUp();
}

glm::vec2 FODTouchController::Travel(const Pointer& pointer) const {
    // Takes out the camera's own movement: if it falls 3 units under a resting finger, the world
    // point and the node both drop by 3, and the travel stays zero.
    return Camera::ScreenToWorld(pointer.position) - _startTouchPoint - (GetNode().Position() - _startTouchPosition);
}

} // namespace Vorsa
