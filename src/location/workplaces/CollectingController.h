#pragma once

#include "location/workplaces/WorkplaceController.h"

namespace Vorsa {

class CollectorController;
class Label;
class RobberyController;

/// The top of the lift: the collector fills its bag, and the delivery men empty it.
class CollectingController : public WorkplaceController {
public:
    void Setup(const LocationData& locationData, std::shared_ptr<Location> location,
               const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace) override;

    /// Gives the collector a floor to visit: below the others, or at an index among them.
    void AddWayPoint(RobberyController& floor) { AddWayPoint(floor, _wayPoints.size()); }
    void AddWayPoint(RobberyController& floor, size_t pos);
    void RemoveWayPoint(const RobberyController& floor);

    /// Hands over the bag's money, up to the taker's free room.
    double GiveMoney(double maxCount);
    bool HasMoney() const;
    CollectorController& FirstCollector() const;

private:
    void OnWorkerMoveCompleted(double moveValue) override;
    WorkerController& SpawnWorker() override;

    void UpdateBagMoney(bool isGiveMoney);
    void CatchBag() const;

    Ref<Node> _bag;
    /// Where the bag rests; without it the bag stays where it was placed.
    Ref<Node> _bagDropPoint;
    Ref<Label> _bagMoneyText;
    Ref<Node> _deliveringElevatorPoint;
    std::vector<Ref<RobberyController>> _wayPoints;
    Ref<CollectorController> _collectorController;

    BOOST_DESCRIBE_CLASS(CollectingController, (WorkplaceController), (), (),
                         (_bag, _bagDropPoint, _bagMoneyText, _deliveringElevatorPoint))
};

} // namespace Vorsa
