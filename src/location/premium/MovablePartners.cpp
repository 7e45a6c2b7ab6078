/*
 * Varies the partner's cycle of waiting, walking out, leaving a bag and walking home by overriding
 * single steps of it. Each step starts the next from its clip's completion callback, so a step
 * that starts no clip or walk must call the next one itself. OnRobberyEnd() is the point where the
 * robber learns of the bag, and each OnBagDropped() here has to reach it.
 */
#include "location/premium/MovablePartners.h"

#include "engine/figure/Figure.h"

namespace Vorsa {
namespace {

constexpr size_t SafeTrack = 1;

} // namespace

void AlcoholRobberController::ResetPosition() {
    PremiumMovableAccompliceController::ResetPosition();
    _skeletonAnimation->mirrored = true;
}

void AlcoholRobberController::Idle() { _skeletonAnimation->Loop("idle", {.timeScale = _currentTimeScale}); }

void AlcoholRobberController::Mine() {
    PlayBagClip("cup_take", [this] {
        // ResetPosition() mirrored him for the start; the walk clips need him unmirrored.
        _skeletonAnimation->mirrored = false;
        MoveToEndPosition();
    });
}

void AlcoholRobberController::OnBagDropped() {
    ResetPose(*_skeletonAnimation);
    _skeletonAnimation->mirrored = true;
    OnRobberyEnd();
    // He is already home when he drops the bag, so the cycle ends here without a walk.
    EndCycle();
}

void ManGunController::OnBagDropped() {
    OnRobberyEnd();
    Fire();
}

void ManGunController::Fire() {
    // The prop on the stand stays until the end of the frame, by which time the clip started below
    // shows the figure's own gun.
    StartRoutine(HideAtEndOfFrame(_gun));
    ResetPose(*_skeletonAnimation);
    PlayFor("fire", _robberyDuration * _gunFireDurationMult, [this] { MoveToStartPosition(); });
}

void ManGunController::MoveToStartPosition() {
    _gun->SetActive(true);
    PremiumMovableAccompliceController::MoveToStartPosition();
}

float SafeCrackerController::CalculateTimeScale() const {
    // With a robbery of 8.4 s and a base scale of 1, a walk takes 4.2 / 2.1 = 2 s.
    return PremiumMovableAccompliceController::CalculateTimeScale() * _walkMult;
}

void SafeCrackerController::ResetPosition() {
    PremiumMovableAccompliceController::ResetPosition();
    ResetPose(*_skeletonAnimation);
    _safe->SetActive(false);
    _safeOpened->SetActive(false);
}

void SafeCrackerController::MoveToEndPosition() {
    PremiumMovableAccompliceController::MoveToEndPosition();
    // Dividing by _walkMult takes out the factor that CalculateTimeScale() put in, so the safe
    // falls at the base speed while the walk loop runs faster.
    _skeletonAnimation->Play("safe_fall", {.track = SafeTrack, .timeScale = _currentTimeScale / _walkMult});
}

void SafeCrackerController::OnEndPos() {
    _skeletonAnimation->Empty(SafeTrack);
    // At 8.4 s this turn and the drilling each take 8.4 / 4.2 = 2 s, and the turn back 8.4 / 21 =
    // 0.4 s.
    PlayFor("Walk_left_to_Idle", _robberyDuration / _idleLeftMult, [this] { Drill(); });
}

void SafeCrackerController::Drill() {
    _safe->SetActive(true);
    PlayFor("touch", _robberyDuration / _drillMult, [this] { OpenSafe(); });
}

void SafeCrackerController::OpenSafe() {
    _safeOpened->SetActive(true);
    _safe->SetActive(false);
    PlayBagClip("bag_grab_right", [this] { DropBag(); });
}

void SafeCrackerController::OnBagDropped() {
    OnRobberyEnd();
    StartRoutine(HideAtEndOfFrame(_safeOpened));
    PlayFor("Idle_to_walk_right", _robberyDuration / _idleRightMult, [this] { MoveToStartPosition(); });
}

void BrothelAccompliceController::ResetPosition() {
    PremiumMovableAccompliceController::ResetPosition();
    // The dance fills the delay that SetStartPos() waits before Mine(): 2 s of a 4 s robbery. It
    // needs no callback, as that timer starts the walk.
    PlayFor("dance", MineDelay(), {});
}

void ByerPremiumController::OnBagDropped() {
    OnRobberyEnd();
    // The walk home ends in Idle() and not in EndCycle(); with SetStartPos() empty, the next cycle
    // begins only when Mine() is called from outside.
    PlayBagClip("give_money_end", [this] { MoveToStartPosition(); });
}

} // namespace Vorsa
