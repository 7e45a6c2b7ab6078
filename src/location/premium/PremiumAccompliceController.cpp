/*
 * Keeps a partner's timing in step with the robber's. Setup() subscribes to the robber's changes
 * of bonus, manager and speed; each of them stores its value and ends in UpdateTimeScale(), which
 * derives the durations and the time scale that subclasses read. PlayFor() turns those durations
 * into clip speeds when a clip starts. OnRobberyEnd() passes control to the robber, and the two
 * handlers set in Setup() bring it back.
 */
#include "location/premium/PremiumAccompliceController.h"

#include "economy/income/WorkerUtils.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "location/workers/RobberController.h"

namespace Vorsa {

void PremiumAccompliceController::OnCreated() { _skeletonAnimation = GetNode().GetInChildren<Figure>(); }

void PremiumAccompliceController::Setup(std::shared_ptr<Workplace> workplace, const PremiumFloor& premiumFloor,
                                        const WorkplaceSetup& workplaceSetup, RobberController& robberController) {
    _workplace = std::move(workplace);
    _premiumFloorSetup = &premiumFloor;
    _workplaceSetup = &workplaceSetup;

    robberController.OnBonusChanged.Add(this, &PremiumAccompliceController::SetBonus);
    robberController.OnManagerChanged.Add(this, &PremiumAccompliceController::SetManager);
    robberController.OnSpeedRateChanged.Add(this, &PremiumAccompliceController::SetSpeedRate);
    robberController.SetMoveCompletedHandler(this, [this](double) { OnRobberReturnedToStart(); });
    robberController.SetBagGetHandler([this] { OnRobberGotBag(); });

    // The order matters: SetStartPos() may start work at once, which reads the bag's state and
    // divides by the durations, and these are zero until UpdateTimeScale() has run.
    BagState(false);
    UpdateTimeScale();
    SetStartPos();
}

void PremiumAccompliceController::OnRobberyEnd() {
    // The callback is optional; without one the bag still appears.
    if (_onRobberyEnd) _onRobberyEnd();
    BagState(true);
}

void PremiumAccompliceController::SetSpeedRate(float speedRate) {
    _speedRate = speedRate;
    UpdateTimeScale();
}

void PremiumAccompliceController::SetManager(const std::shared_ptr<Manager>& manager) {
    _manager = manager;
    // Durations come first, so that work started by SetStartPos() already runs at the new
    // manager's pace.
    UpdateTimeScale();
    SetStartPos();
}

void PremiumAccompliceController::SetBonus(const std::shared_ptr<Bonus>& bonus) {
    // Null means that no bonus is left, and the ratio falls back to 1.
    _bonus = bonus;
    UpdateTimeScale();
}

void PremiumAccompliceController::UpdateTimeScale() {
    _robberyDuration = WorkerUtils::CalculateRobberyDuration(*_workplace, _premiumFloorSetup->RobberyDuration,
                                                             _manager.get(), BonusSpeedRatio(), _speedRate);
    _dropGrabDuration = WorkerUtils::CalculateDropGrabDuration(*_workplace, *_workplaceSetup, _manager.get(),
                                                               BonusSpeedRatio(), _speedRate);
    // Each way of a walk gets half the robbery: 3 s of 6, before the time scale is applied.
    _moveDuration = _robberyDuration * 0.5f;
    _currentTimeScale = CalculateTimeScale();
    // Walks already under way take the new scale too, while PlayFor() reads the durations only at
    // the start of a clip.
    Tweens::SetTimeScale(GetNode(), _currentTimeScale);
}

float PremiumAccompliceController::CalculateTimeScale() const {
    return BonusSpeedRatio() * _speedRate * _workplace->SpeedRate;
}

float PremiumAccompliceController::BonusSpeedRatio() const { return _bonus ? _bonus->SpeedRatio : 1; }

void PremiumAccompliceController::PlayFor(std::string_view clip, float seconds, Then then) const {
    Figure& figure = *_skeletonAnimation;
    // The figure's own scale is divided out because it multiplies the clip's. A 3 s clip to last 2
    // s on a figure at 1.5 gets 3 / (2 * 1.5) = 1. The seconds must be above zero.
    const float timeScale = figure.ClipLength(clip) / (seconds * figure.timeScale);
    figure.Play(clip, {.timeScale = timeScale, .onComplete = std::move(then)});
}

void PremiumAccompliceController::ResetPose(Figure& figure) {
    // Tracks go first, since a clip still running could pose the slots again.
    figure.ClearTracks();
    figure.SetToSetupPose();
}

// The prop is taken by value, so the coroutine keeps its own Ref across the wait; a reference
// could dangle by then.
Routine PremiumAccompliceController::HideAtEndOfFrame(Ref<Node> prop) {
    co_await EndOfFrame();
    prop->SetActive(false);
}

} // namespace Vorsa
