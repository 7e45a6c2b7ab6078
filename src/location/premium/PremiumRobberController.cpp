/*
 * Runs the robber's round trip as a chain of completion callbacks. Move() starts it and _inTransit
 * keeps a second one out; the walk out ends in Mine(), where the chain pauses until GrabBag() is
 * called. From there it runs through the walk back and the drop to OnMoveCycleCompleted(), which
 * delivers the load and tries to start again. The load lives in _load between grab and delivery.
 */
#include "location/premium/PremiumRobberController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/income/WorkerUtils.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/figure/Figure.h"

namespace Vorsa {

void PremiumRobberController::UnsetBonus(const std::shared_ptr<Bonus>& bonus) {
    RobberController::UnsetBonus(bonus);
    // The base call has to come first, as the list is read for what remains. back() on an empty
    // list is undefined, hence the check.
    OnBonusChanged(_bonuses.empty() ? nullptr : _bonuses.back());
}

void PremiumRobberController::MakeMove(bool) {
    if (MayRunByItself()) Move();
}

void PremiumRobberController::Move() {
    if (AdditionalStartMoveVerifications()) StartMoving();
}

bool PremiumRobberController::StartMoving() {
    // Sets the flag and tests its old value in one step, so a call during a trip changes nothing
    // and returns false.
    if (std::exchange(_inTransit, true)) return false;
    MoveToEndPos();
    return true;
}

void PremiumRobberController::MoveToEndPos() {
    _skeletonAnimation->Loop(WalkRightAnimName());
    WalkTo(_endAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { Mine(); });
}

void PremiumRobberController::GrabBag() {
    SetTapSpeedUp(false);
    _onBagGet();
    // Fixed at the grab: what changes on the walk back no longer alters the load itself.
    _load = CalculateLoad();
    PlaySoundInPosition(GoldUpSoundName());
    PlayBagClip(GrabBagRightAnimName(), [this] { MoveToStartPos(); });
}

void PremiumRobberController::MoveToStartPos() {
    _skeletonAnimation->Loop(WalkLeftBagAnimName());
    WalkTo(_startAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { DropBag(); });
}

void PremiumRobberController::DropBag() {
    PlaySoundInPosition(GoldDownSoundName());
    PlayBagClip(BagDropLeftAnimName(), [this] { OnMoveCycleCompleted(); });
}

void PremiumRobberController::OnMoveCycleCompleted() {
    _skeletonAnimation->Loop(IdleAnimName());
    // Zeroing _load as it is read keeps the same load from being delivered twice.
    _onMoveCompleted(WorkerUtils::CalculateFiniteCapacity(_manager.get(), std::exchange(_load, 0)));
    Messenger::Broadcast(MessageKeys::RobberBagDropped);
    // Must precede MakeMove(), or StartMoving() would refuse the next trip and he would stand
    // still.
    _inTransit = false;
    SetTapSpeedUp(false);
    MakeMove(false);
}

const PremiumFloor& PremiumRobberController::Entry() const {
    // at() throws on a floor outside the table; a negative number turns into a huge index and is
    // caught as well.
    return _setup->PremiumFloorsSetup->PremiumFloorsData.at(static_cast<size_t>(_premiumFloorNumber));
}

float PremiumRobberController::CalculateMoveDuration() const { return Entry().MoveDuration; }

float PremiumRobberController::CalculateRobberyDuration() const {
    // The partner's UpdateTimeScale() calls the same helper. Changing the inputs in one place
    // alone would put the two out of step.
    return WorkerUtils::CalculateRobberyDuration(*_workplace, Entry().RobberyDuration, _manager.get(),
                                                 BonusSpeedRatio(), _speedRate);
}

} // namespace Vorsa
