/*
 * Robbers add their loads to the floor's bag, `GiveMoney` takes them out, and both refresh the bag
 * and its label from the record. `_robbery` is the same record as the base class's workplace, seen
 * as its concrete type, and nearly everything here reads it. On a premium floor, spawning the
 * robber also links him with the partner, so that each can start the other's next step.
 */
#include "location/workplaces/RobberyController.h"

#include "core/text/LargeNumber.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/render/Label.h"
#include "engine/tween/Tweens.h"
#include "location/scenery/IRobberySkinController.h"
#include "location/workers/IAccompliceController.h"
#include "location/workers/RobberController.h"

namespace Vorsa {

void RobberyController::Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                              const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace) {
    // Shares ownership with `workplace` but points at the `Robbery`; another kind of record
    // throws. It is set before the base call, which moves `workplace` away and may already ask
    // whether the floor is premium.
    _robbery = {workplace, &dynamic_cast<Robbery&>(*workplace)};
    WorkplaceController::Setup(locationData, std::move(location), workplaceSetup, std::move(workplace));
    if (_robbery->Purchased) {
        if (_numberText) _numberText->SetText(std::to_string(_robbery->Number));
        UpdateBagMoney();
    }
    if (!IsPremium()) GetNode().Require<IRobberySkinController>().Setup(*_robbery);
}

WorkerController& RobberyController::SpawnWorker() {
    auto& robber = dynamic_cast<RobberController&>(WorkplaceController::SpawnWorker());
    // The points come first: a partner may finish its first bag, and send the robber for it, as soon as it is set up.
    robber.GetNode().SetParent(_startAnchor->Parent());
    // The door wins if both stops are set; with neither, the robber gets null.
    robber.SetPoints(*_startAnchor, *_endEndAnchor, _doorAnchor ? _doorAnchor.Get() : _ganjaAnchor.Get());
    robber.HoldUpChanged.Add(this, [this](bool started) { HoldUpChanged(started); });
    if (IsPremium()) PairWithAccomplice(robber);
    return robber;
}

void RobberyController::PairWithAccomplice(RobberController& robber) const {
    const int number = _robbery->PremiumTypeNumber;
    const PremiumFloor& entry =
        GetWorkplaceSetup().PremiumFloorsSetup->PremiumFloorsData.at(static_cast<size_t>(number));
    auto& accomplice = _robberVictim->Require<IAccompliceController>();
    // Set before `Setup`, which may already finish a bag. Both callbacks hold plain references, so
    // robber and partner must each live as long as the other can call.
    accomplice.SetRobberyEnd([&robber] { robber.OnRobberyOver(); });
    accomplice.Setup(_robbery, entry, GetWorkplaceSetup(), robber);
    robber.SetPremiumNumber(number);
    robber.SetRobberyStarted([&accomplice] { accomplice.Mine(); });
}

RobberController& RobberyController::FirstRobber() const { return dynamic_cast<RobberController&>(*Workers().at(0)); }

void RobberyController::OnWorkerMoveCompleted(double moveValue) {
    AddToBag(moveValue);
    UpdateBagMoney();
    // When two robbers drop almost together, the second does not stack another punch on the one
    // still running.
    if (!Tweens::IsTweening(*_bag)) Tweens::Punch(*_bag, 0.22f, 0.35f);
}

void RobberyController::OnBagGet() {
    if (IsPremium() && _bagPremium) _bagPremium->SetActive(false);
}

double RobberyController::GiveMoney(double maxCount) {
    const double taken = TakeFromBag(maxCount);
    UpdateBagMoney();
    return taken;
}

void RobberyController::UpdateBagMoney() {
    _bagMoneyText->GetNode().SetActive(HasBagMoney());
    if (HasBagMoney()) {
        _bagMoneyText->SetText(LargeNumber::ToString(_robbery->BagMoney));
        _bag->SetActive(true);
    } else {
        StartRoutine(HideEmptyBag());
    }
}

Routine RobberyController::HideEmptyBag() {
    // Money may arrive later in the same frame. Looking again at its end keeps the bag from
    // flickering off.
    co_await EndOfFrame();
    _bag->SetActive(HasBagMoney());
}

Node& RobberyController::UnsetElevatorPoint() {
    // The floor gives the point up and has none until `SetElevatorPoint` is called. It must hold
    // one here, since the result is dereferenced.
    Node& point = *std::exchange(_elevatorPoint, nullptr);
    point.SetParent(nullptr, true);
    return point;
}

void RobberyController::SetElevatorPoint(Node& point) {
    // The floor's own point gives way to the one passed in, so the two must be different nodes.
    if (_elevatorPoint) _elevatorPoint->Destroy();
    _elevatorPoint = &point;
    point.SetParent(&GetNode(), true);
}

} // namespace Vorsa
