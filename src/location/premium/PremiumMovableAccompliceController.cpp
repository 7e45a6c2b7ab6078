/*
 * Drives a walking partner with two flags: one says that the robber is back, the other that a
 * cycle is running. SetStartPos() starts a cycle only when both allow it, and a chain of callbacks
 * then leads through the walk out, the drop and the walk home to EndCycle(). That clears the
 * running flag and asks again.
 */
#include "location/premium/PremiumMovableAccompliceController.h"

#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

void PremiumMovableAccompliceController::SetStartPos() {
    // A change of manager in mid-cycle stops here and leaves _robberOnStart untouched for
    // EndCycle().
    if (_inTransition) return;
    // Taking the flag uses up the robber's return, so one delivery starts one cycle. It begins as
    // true, which lets the first cycle start at set-up.
    if (!std::exchange(_robberOnStart, false)) return Idle();
    _inTransition = true;
    ResetPosition();
    Invoke(MineDelay(), [this] { Mine(); });
}

void PremiumMovableAccompliceController::OnRobberReturnedToStart() {
    _robberOnStart = true;
    SetStartPos();
}

void PremiumMovableAccompliceController::ResetPosition() { GetNode().SetPosition(_startAnchor->Position()); }

void PremiumMovableAccompliceController::Idle() { _skeletonAnimation->Loop("idle"); }

void PremiumMovableAccompliceController::MoveToEndPosition() {
    Walk(WalkLeftAnimName(), *_endAnchor, [this] { OnEndPos(); });
}

void PremiumMovableAccompliceController::DropBag() {
    PlayBagClip(BagDropLeftAnimName(), [this] { OnBagDropped(); });
}

void PremiumMovableAccompliceController::OnBagDropped() {
    OnRobberyEnd();
    MoveToStartPosition();
}

void PremiumMovableAccompliceController::MoveToStartPosition() {
    Walk(WalkRightAnimName(), *_startAnchor, [this] { OnStartPos(); });
}

void PremiumMovableAccompliceController::EndCycle() {
    // Must be cleared before the call below, which would otherwise return at once.
    _inTransition = false;
    SetStartPos();
}

void PremiumMovableAccompliceController::Walk(std::string_view clip, const Node& anchor, Then then) const {
    _skeletonAnimation->Loop(clip);
    // A fast robber may call his partner out again before it is home.
    Tweens::Kill(GetNode());
    // With a _moveDuration of 3 s and a time scale of 2 the walk takes 1.5 s. Local positions
    // compare only because the anchors share the node's parent.
    Tweens::LocalMoveX(GetNode(), anchor.LocalPosition().x, _moveDuration)
        .SetEase(Ease::Linear)
        .SetTimeScale(_currentTimeScale)
        .OnComplete(std::move(then));
}

} // namespace Vorsa
