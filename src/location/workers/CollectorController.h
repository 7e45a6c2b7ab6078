#pragma once

#include "location/workers/WorkerController.h"

namespace Vorsa {

class Label;
class RobberyController;

/// Rides the lift down, taking from each floor's bag until he is full or nothing is left below, and brings it up.
class CollectorController : public WorkerController {
public:
    using Floors = std::vector<Ref<RobberyController>>;

    /// Puts him at the top. The floors run from top to bottom.
    void SetPoints(Node& deliveringPoint, Floors floors);
    /// A floor that is added during a trip is visited from the next one.
    void AddWayPoint(RobberyController& floor, size_t position);
    void RemoveWayPoint(const RobberyController& floor);

    void MakeMove(bool /*withRandom*/) override { StartMove(); }
    /// Sets off if he runs by himself and any floor has money.
    void StartMove();
    /// Where his bag leaves his hands.
    Node& DropPosition() const { return *_dropPosition; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Move() override;
    double CalculateLoad() const override;
    float CalculateMoveDuration() const override;

    /// Point 0 is the top, and point k the floor at index k - 1.
    void OnPointReached(size_t point);
    void TryGrabGoldFromPoint(size_t point);
    void OnGrabComplete(size_t point);
    void ContinueMove(size_t point);
    void OnElevatorRewind();
    void OnDropGoldComplete();
    void EndTrip();

    bool HasMoneyBelow(size_t point) const;
    bool IsInBank() const;
    void PlayRide(std::string_view clip) const;
    void ShowBag() const;
    void HideBag() const;
    void SetCarriedBagShown(bool shown) const;
    void ResetLoad();
    void UpdateLoadText() const;
    void PlayGrabGoldSound() const;
    void PlayDropGoldSound() const;

    Ref<Label> _loadText;
    Ref<Node> _moneyIcon;
    Ref<Node> _dropPosition;
    /// The figure's slots that draw the bags on the lift, and the one in his hand, if any.
    std::vector<std::string> _bagSlots;
    std::string _carriedBagSlot;

    Floors _robberyControllers;
    Tween _elevatorTweener;
    Ref<Node> _deliveringElevatorPoint;
    bool _isMovingBack = false;
    double _maxLoadCapacity = 0;
    std::vector<glm::vec2> _currentTargetPoints;

    BOOST_DESCRIBE_CLASS(CollectorController, (WorkerController), (), (),
                         (_loadText, _moneyIcon, _dropPosition, _bagSlots, _carriedBagSlot))
};

} // namespace Vorsa
