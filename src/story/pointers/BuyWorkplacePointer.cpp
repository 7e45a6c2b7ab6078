/*
 * Runs an endless two-part animation: the pressed hand drags the padlock to _targetX, then the
 * open hand goes back with it to 0. Each stroke starts the other when its sequence completes,
 * until RemovePointer kills the tweens.
 */
#include "story/pointers/BuyWorkplacePointer.h"

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

namespace {
constexpr float StrokeSeconds = 0.8f;
constexpr float LockReturnSeconds = 0.4f;
constexpr float SettleSeconds = 0.2f;
constexpr float LockAlpha = 0.75f;
} // namespace

void BuyWorkplacePointer::TranslateHand() { Stroke(true, _targetX, StrokeSeconds, &BuyWorkplacePointer::ReturnHand); }

void BuyWorkplacePointer::ReturnHand() { Stroke(false, 0, LockReturnSeconds, &BuyWorkplacePointer::TranslateHand); }

void BuyWorkplacePointer::Stroke(bool pressed, float x, float lockSeconds, void (BuyWorkplacePointer::*next)()) {
    _pressedHand->SetActive(pressed);
    _unpressedHand->SetActive(!pressed);
    Tweens::Kill(*_handParent);
    // The next stroke starts before a slow return is over, so the hand keeps pace with the padlock's whole phase.
    Tweens::AnchoredMoveX(*_handParent, x, std::min(StrokeSeconds, lockSeconds + SettleSeconds) * _animationSpeedScale);
    // With a scale of 1, the drag takes 0.8 + 0.2 = 1 second and the return 0.4 + 0.2 = 0.6, in
    // which the hand moves for 0.8 and 0.6.
    Tweens::Sequence(*this)
        .Append(Tweens::AnchoredMoveX(_lock->GetNode(), x, lockSeconds * _animationSpeedScale))
        .Append(Tweens::Fade(*_lock, LockAlpha, SettleSeconds * _animationSpeedScale))
        .OnComplete([this, next] { (this->*next)(); });
}

void BuyWorkplacePointer::RemovePointer() {
    // Ends the sequence, whose completion would start the next stroke; the hand's own move needs a
    // separate kill.
    Tweens::Kill(*this);
    Tweens::Kill(*_handParent);
    GetNode().SetActive(false);
}

} // namespace Vorsa
