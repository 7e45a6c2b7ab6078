/*
 * The collector's deliveries go into the workplace's bag through `OnWorkerMoveCompleted`, and
 * `GiveMoney` takes them out again. Both then call `UpdateBagMoney`, which matches the bag and its
 * label to the record. The list of floors is kept here as well as in the collector, so floors can
 * be added before he exists.
 */
#include "location/workplaces/CollectingController.h"

#include "core/text/LargeNumber.h"
#include "engine/render/Label.h"
#include "engine/tween/Tweens.h"
#include "location/workers/CollectorController.h"
#include "location/workplaces/RobberyController.h"

namespace Vorsa {
namespace {

constexpr float LandingSeconds = 0.1f;
constexpr float TurningSeconds = 0.5f;
constexpr float NoticeableDistance = 0.04f;
/// An emptied bag stays until the delivery man has bent down for it.
constexpr float VanishingSeconds = 0.2f;

} // namespace

void CollectingController::Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                                 const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace) {
    WorkplaceController::Setup(locationData, std::move(location), workplaceSetup, std::move(workplace));
    // The base call stores the record that this reads, so money already in the bag shows at once.
    UpdateBagMoney(false);
}

WorkerController& CollectingController::SpawnWorker() {
    _collectorController = &dynamic_cast<CollectorController&>(WorkplaceController::SpawnWorker());
    // Hands over the floors registered so far; later changes are passed on one by one.
    _collectorController->SetPoints(*_deliveringElevatorPoint, _wayPoints);
    return *_collectorController;
}

void CollectingController::AddWayPoint(RobberyController& floor, size_t pos) {
    // An index past the end is cut back to the end: 5 in a list of three floors inserts at 3.
    _wayPoints.emplace(_wayPoints.begin() + static_cast<ptrdiff_t>(std::min(pos, _wayPoints.size())), &floor);
    if (_collectorController) _collectorController->AddWayPoint(floor, pos);
}

void CollectingController::RemoveWayPoint(const RobberyController& floor) {
    std::erase(_wayPoints, &floor);
    if (_collectorController) _collectorController->RemoveWayPoint(floor);
}

bool CollectingController::HasMoney() const { return GetWorkplace()->BagMoney > 0; }

CollectorController& CollectingController::FirstCollector() const {
    return dynamic_cast<CollectorController&>(*Workers().at(0));
}

void CollectingController::OnWorkerMoveCompleted(double moveValue) {
    AddToBag(moveValue);
    UpdateBagMoney(false);
}

double CollectingController::GiveMoney(double maxCount) {
    const double taken = TakeFromBag(maxCount);
    // True keeps the bag from being thrown from the collector's hands again when only part of the
    // money was taken.
    UpdateBagMoney(true);
    return taken;
}

void CollectingController::UpdateBagMoney(bool isGiveMoney) {
    _bagMoneyText->GetNode().SetActive(HasMoney());
    if (HasMoney()) {
        _bagMoneyText->SetText(LargeNumber::ToString(GetWorkplace()->BagMoney));
        _bag->SetActive(true);
        if (_bagDropPoint && _collectorController && !isGiveMoney) CatchBag();
        return;
    }
    // The money is checked again when the delay is over, so a bag refilled in the meantime stays
    // visible.
    Invoke(VanishingSeconds, [this] { _bag->SetActive(HasMoney()); });
    if (!_bagDropPoint) return;
    _bag->SetPosition(_bagDropPoint->Position());
    _bag->SetWorldRotation(_bagDropPoint->WorldRotation());
}

// The caller must have checked that both the drop point and the collector exist.
void CollectingController::CatchBag() const {
    const Node& hands = _collectorController->DropPosition();
    const glm::vec2 gap = glm::abs(hands.Position() - _bagDropPoint->Position());
    // An earlier landing may still be running and would pull the bag away from the hands.
    Tweens::Kill(*_bag);
    _bag->SetPosition(hands.Position());
    // The larger of the two axis gaps decides: (0.03, 0.01) lands at once, (0.03, 0.5) takes the
    // landing time.
    Tweens::Move(*_bag, _bagDropPoint->Position(), std::max(gap.x, gap.y) < NoticeableDistance ? 0 : LandingSeconds);
    Tweens::Rotate(*_bag, hands.WorldRotation(), TurningSeconds);
}

} // namespace Vorsa
