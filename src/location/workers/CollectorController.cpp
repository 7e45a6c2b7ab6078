/*
 * Runs a lift trip as one tween along a path through the floors, played forwards to collect and
 * backwards to bring the load up. Waypoint callbacks decide at each floor whether to grab, ride on
 * or turn round, and the rewind callback starts the drop at the top. _load grows from floor to
 * floor and is handed over once, after the drop clip. EndTrip then clears the state, and the next
 * trip is tried at once. If there is no money, he waits until a robber's dropped bag, or a change
 * of the floors, wakes him.
 */
#include "location/workers/CollectorController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/WorkerUtils.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/figure/Figure.h"
#include "engine/input/TapArea.h"
#include "engine/render/Label.h"
#include "engine/tween/Tweens.h"
#include "location/workplaces/RobberyController.h"

#include <algorithm>

namespace Vorsa {

void CollectorController::OnCreated() {
    WorkerController::OnCreated();
    HideBag();
    ResetLoad();
}

void CollectorController::OnEnabled() {
    // A collector who found nothing to fetch stands idle, and this message is what gets him going
    // again.
    Messenger::AddListener(MessageKeys::RobberBagDropped, this, &CollectorController::StartMove);
}

void CollectorController::OnDisabled() { Messenger::RemoveListeners(this); }

void CollectorController::SetPoints(Node& deliveringPoint, Floors floors) {
    _deliveringElevatorPoint = &deliveringPoint;
    _robberyControllers = std::move(floors);
    GetNode().SetPosition(deliveringPoint.Position());
    StartMove();
}

void CollectorController::AddWayPoint(RobberyController& floor, size_t position) {
    // A position past the end is clamped: 7 among three floors becomes index 3, the bottom.
    const auto place = static_cast<ptrdiff_t>(std::min(position, _robberyControllers.size()));
    _robberyControllers.emplace(_robberyControllers.begin() + place, &floor);
    StartMove();
}

void CollectorController::RemoveWayPoint(const RobberyController& floor) { std::erase(_robberyControllers, &floor); }

void CollectorController::StartMove() {
    // Move doesn't look for money itself. A trip begun there with none below turns round at point
    // 0 and comes back empty.
    if (!_inTransit && MayRunByItself() && HasMoneyBelow(0)) Move();
}

double CollectorController::CalculateLoad() const {
    const auto bonus = VorsaContext::DataHelper().GetBonus(*_workplace);
    const double capacity =
        WorkerUtils::CalculateCapacity(*_workplace, _manager.get(), bonus ? bonus->CapacityRatio : 1,
                                       GlobalCapacityBoostController::currentBoostRate());
    return WorkerUtils::CalculateFiniteCapacity(_manager.get(), capacity);
}

float CollectorController::CalculateMoveDuration() const {
    const auto floors = static_cast<float>(_robberyControllers.size());
    // The exponent shrinks as floors are added, so the ride grows far more slowly than their
    // number. With a factor of 3, one floor takes MoveDuration, two take 2^(3/3) = 2 times that,
    // and five take 5^(3/6), about 2.24 times. The result covers the way down.
    return _setup->MoveDuration * std::pow(floors, _setup->SpeedScalingFactor / (floors + 1));
}

void CollectorController::Move() {
    if (_inTransit || _robberyControllers.empty()) return;
    _isMovingBack = false;
    _inTransit = true;
    // Fixed for the whole trip, so a boost that starts or ends on the way counts from the next
    // one.
    _maxLoadCapacity = CalculateLoad();
    // A snapshot of the route, with the top in front; that is why point k belongs to the floor at
    // index k - 1.
    _currentTargetPoints = {_deliveringElevatorPoint->Position()};
    for (const auto& floor : _robberyControllers) _currentTargetPoints.push_back(floor->ElevatorPoint().Position());

    // The last trip's tween was kept alive and would otherwise linger beside the new one. Keeping
    // it alive is what allows PlayBackwards even after the bottom has been reached.
    _elevatorTweener.Kill();
    _elevatorTweener = Tweens::Path(GetNode(), _currentTargetPoints, CalculateMoveDuration())
                           .KeepAlive()
                           .SetTimeScale(_currentTimeScale)
                           .OnWaypoint([this](int point) { OnPointReached(static_cast<size_t>(point)); })
                           .OnRewind([this] { OnElevatorRewind(); });
    HideBag();
    PlayRide("walk_down");
}

void CollectorController::OnPointReached(size_t point) {
    // Waypoints passed on the way up must not lead to another grab.
    if (_isMovingBack) return;
    if (point == 0)
        ContinueMove(point);
    else
        TryGrabGoldFromPoint(point);
}

void CollectorController::TryGrabGoldFromPoint(size_t point) {
    RobberyController& floor = *_robberyControllers.at(point - 1);
    // With a capacity of 100 and 70 on board, the floor is asked for at most 30. An empty floor is
    // passed without stopping the lift.
    const double room = _maxLoadCapacity - _load;
    const double money = room > 0 ? floor.GiveMoney(room) : 0;
    if (money <= 0) return ContinueMove(point);

    // Rounding must not leave a sliver of room that sends him down another floor.
    _load = money == room ? _maxLoadCapacity : _load + money;
    if (IsInBank()) _skeletonAnimation->SetSkin(floor.SkinName());
    UpdateLoadText();
    ShowBag();
    PlayGrabGoldSound();
    // The lift stands still until the grab clip ends; OnGrabComplete sets it going again.
    _elevatorTweener.Pause();
    PlayBagClip("grab", [this, point] { OnGrabComplete(point); });
}

void CollectorController::OnGrabComplete(size_t point) {
    _elevatorTweener.Play();
    SetCarriedBagShown(true);
    // When full, he passes the number of floors as his point. Nothing lies below that, so
    // ContinueMove turns him round wherever he is.
    ContinueMove(_load >= _maxLoadCapacity ? _robberyControllers.size() : point);
}

void CollectorController::ContinueMove(size_t point) {
    if (_isMovingBack) return;
    // Rides on only if the route has a further point and some floor below holds money. From point
    // 1 of three floors, that means the floors at index 1 and 2.
    if (point + 1 < _currentTargetPoints.size() && HasMoneyBelow(point)) return PlayRide("walk_down");
    _isMovingBack = true;
    PlayRide("walk_up");
    _elevatorTweener.PlayBackwards();
    SetTapSpeedUp(false);
}

void CollectorController::OnElevatorRewind() {
    SetTapSpeedUp(false);
    // Back with nothing: no drop clip and no delivery, just the end of the trip.
    if (_load <= 0) {
        _skeletonAnimation->Loop("idle");
        EndTrip();
        return MakeMove(false);
    }
    PlayDropGoldSound();
    // Taps are off during the drop; OnDropGoldComplete turns them on again.
    GetNode().Require<TapArea>().SetEnabled(false);
    PlayBagClip("drop", [this] { OnDropGoldComplete(); });
    SetCarriedBagShown(false);
}

void CollectorController::OnDropGoldComplete() {
    GetNode().Require<TapArea>().SetEnabled(true);
    if (IsInBank()) _skeletonAnimation->Play("bag_get");
    _skeletonAnimation->Queue("idle", {.loop = true});
    _onMoveCompleted(std::exchange(_load, 0));
    HideBag();
    // Must precede the broadcast and MakeMove, since StartMove refuses while _inTransit is set.
    EndTrip();
    Messenger::Broadcast(MessageKeys::CollectorBagDropped);
    MakeMove(false);
}

void CollectorController::EndTrip() {
    ResetLoad();
    _isMovingBack = false;
    _inTransit = false;
}

bool CollectorController::HasMoneyBelow(size_t point) const {
    for (size_t i = point; i < _robberyControllers.size(); ++i)
        if (_robberyControllers[i]->HasBagMoney()) return true;
    return false;
}

bool CollectorController::IsInBank() const { return _workplace->LocationType == LocationType::Bank; }

void CollectorController::PlayRide(std::string_view clip) const {
    // A clip already playing is left alone, so that passing a floor doesn't restart the ride. In
    // the Bank no ride clips are played.
    if (!IsInBank() && _skeletonAnimation->CurrentClip() != clip) _skeletonAnimation->Loop(clip);
}

void CollectorController::ShowBag() const {
    SetSlotsShown(_bagSlots, true);
    _moneyIcon->SetActive(true);
}

void CollectorController::HideBag() const {
    SetSlotsShown(_bagSlots, false);
    SetCarriedBagShown(false);
}

void CollectorController::SetCarriedBagShown(bool shown) const {
    if (!_carriedBagSlot.empty()) _skeletonAnimation->SetSlotAlpha(_carriedBagSlot, shown ? 1 : 0);
}

void CollectorController::ResetLoad() {
    _load = 0;
    _loadText->SetText("");
    // HideBag leaves this icon alone, so it disappears here, together with the load text.
    _moneyIcon->SetActive(false);
}

void CollectorController::UpdateLoadText() const { _loadText->SetText(LargeNumber::ToString(_load)); }

void CollectorController::PlayGrabGoldSound() const {
    const LocationType location = _workplace->LocationType;
    if (location == LocationType::City || location == LocationType::Bank) PlaySoundInPosition("gold_up");
    if (location == LocationType::Village) PlaySoundInPosition("gold_up_wood");
}

void CollectorController::PlayDropGoldSound() const {
    const LocationType location = _workplace->LocationType;
    if (location == LocationType::City || location == LocationType::Bank) PlaySoundInPosition("gold_down");
    if (location == LocationType::Village || location == LocationType::Desert) PlaySoundInPosition("gold_down_wood");
}

} // namespace Vorsa
