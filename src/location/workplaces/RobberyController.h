#pragma once

#include "economy/records/Workplace.h"
#include "location/workplaces/WorkplaceController.h"

namespace Vorsa {

class Label;
class RobberController;

/// A floor: its robbers fill a bag, which the collector empties. A premium floor has one robber and a partner.
class RobberyController : public WorkplaceController {
public:
    /// The record must be a `Robbery`.
    void Setup(const LocationData& locationData, std::shared_ptr<Location> location,
               const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace) override;

    /// Hands over the bag's money, up to the taker's free room.
    double GiveMoney(double maxCount);
    bool HasBagMoney() const { return _robbery->BagMoney > 0; }

    /// Where the collector stops.
    Node& ElevatorPoint() const { return *_elevatorPoint; }
    /// These two pass the stop from a floor to the one that replaces it.
    Node& UnsetElevatorPoint();
    void SetElevatorPoint(Node& point);

    const std::shared_ptr<Robbery>& GetRobbery() const { return _robbery; }
    /// The robber who came last, and the one who came first.
    WorkerController& Worker() const { return *Workers().at(Workers().size() - 1); }
    RobberController& FirstRobber() const;
    /// The collector's skin while he carries this floor's loot; only the Bank has one.
    const std::string& SkinName() const { return _skinName; }
    void SetSkinName(std::string name) { _skinName = std::move(name); }

    /// Passes on each robber's event of the same name.
    Event<bool> HoldUpChanged;

private:
    void OnWorkerMoveCompleted(double moveValue) override;
    void OnBagGet() override;
    WorkerController& SpawnWorker() override;
    bool HasSingleWorker() const override { return IsPremium(); }

    bool IsPremium() const { return _robbery->PremiumTypeNumber != 0; }
    void PairWithAccomplice(RobberController& robber) const;
    void UpdateBagMoney();
    Routine HideEmptyBag();

    /// Optional.
    Ref<Label> _numberText;
    Ref<Node> _startAnchor;
    Ref<Node> _endEndAnchor;
    /// Optional stops between the two: a vault's door, or else the greenhouse's bench.
    Ref<Node> _doorAnchor;
    Ref<Node> _ganjaAnchor;
    Ref<Node> _elevatorPoint;
    Ref<Node> _bag;
    Ref<Label> _bagMoneyText;
    /// Of a premium floor: the bag that the partner leaves, and the partner.
    Ref<Node> _bagPremium;
    Ref<Node> _robberVictim;

    std::string _skinName;
    std::shared_ptr<Robbery> _robbery;

    BOOST_DESCRIBE_CLASS(RobberyController, (WorkplaceController), (), (),
                         (_numberText, _startAnchor, _endEndAnchor, _doorAnchor, _ganjaAnchor, _elevatorPoint, _bag,
                          _bagMoneyText, _bagPremium, _robberVictim))
};

} // namespace Vorsa
