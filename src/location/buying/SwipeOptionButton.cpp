/*
 * Moves the handle sideways with the pointer and turns the crossing of a threshold into a single
 * call of a handler. A press arms `isNewSwipe`, OnDrag works only while it is set, and Choose or
 * Release clears it.
 */
#include "location/buying/SwipeOptionButton.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "location/scenery/CameraController.h"

#include <algorithm>
#include <cmath>

namespace Vorsa {

namespace {

constexpr float ReturnSeconds = 0.5f;
constexpr float MaxFade = 0.6f;

} // namespace

void SwipeOptionButton::Setup(OptionHandler left, OptionHandler right, OptionHandler middle) {
    _onLeftOptionChosen = std::move(left);
    _onRightOptionChosen = std::move(right);
    _onMiddleOptionChosen = std::move(middle);
}

void SwipeOptionButton::OnDrag(const Pointer& pointer) {
    if (!isNewSwipe) return;
    HoldCamera(true);
    Node& node = GetNode();
    auto& sprite = node.Require<Image>();
    // A spring-back that is still running would fight the drag over the position and the alpha.
    Tweens::Kill(node);
    Tweens::Kill(sprite);

    // Undoes the view and the parent's transform, which puts the pointer into the coordinates of
    // the thresholds.
    const Affine toParent = (Camera::ViewOf(node.GetSpace()) * node.Parent()->Transform()).Inverse();
    const float x = (toParent * pointer.position).x * _sensitivity;
    node.SetLocalPosition({x, startPos.y});
    // Halfway to the right threshold the alpha is 1 - 0.6 * 0.5 = 0.7, and from the threshold on
    // it stays at 0.4.
    sprite.color.a = 1 - MaxFade * std::clamp(std::abs(x) / _rightPositionX, 0.0f, 1.0f);

    if (x < _leftPositionX)
        Choose(_onLeftOptionChosen);
    else if (x > _rightPositionX)
        Choose(_onRightOptionChosen);
    else if (node.LocalPosition().y < _bottomPositionY)
        Choose(_onMiddleOptionChosen);
}

void SwipeOptionButton::Choose(const OptionHandler& handler) {
    // Cleared before the handler runs, so later drags of the same press do nothing.
    isNewSwipe = false;
    ResetButton();
    if (handler) handler();
}

void SwipeOptionButton::Release() {
    HoldCamera(false);
    // After a choice the handle is already on its way back, so it is reset only if the swipe was
    // still open.
    if (std::exchange(isNewSwipe, false)) ResetButton();
}

void SwipeOptionButton::HoldCamera(bool hold) {
    // Acts only on a change, so a release without a drag leaves the camera's setting alone.
    if (std::exchange(_holdsCamera, hold) == hold) return;
    if (CameraController* camera = CameraController::Instance()) camera->SetDragEnabled(!hold);
}

void SwipeOptionButton::ResetButton() {
    Tweens::LocalMove(GetNode(), startPos, ReturnSeconds).SetEase(Ease::OutBack);
    Tweens::Fade(GetNode().Require<Image>(), 1, ReturnSeconds);
}

} // namespace Vorsa
