#pragma once

#include "location/workplaces/WorkplaceController.h"

namespace Vorsa {

class ActiveX2Controller;
class CollectingController;
class DeliveryManController;

/// The end of the chain, and the only place where the money that a location makes reaches the wallet.
class DeliveringController : public WorkplaceController {
public:
    void SetCollectingController(CollectingController& collectingController);
    /// Sends the delivery men off one after the other, starting again from the first.
    void MakeWorkersMove();
    DeliveryManController& FirstDeliveringMan() const;

    /// Carries the money that has just been paid in.
    Event<double> Delivered;

private:
    void OnEnabled() override;
    void OnWorkerMoveCompleted(double moveValue) override;
    WorkerController& SpawnWorker() override;
    Routine SendInTurn();

    Ref<Node> _startAnchor;
    Ref<Node> _endEndAnchor;
    Ref<ActiveX2Controller> _x2Controller;
    Ref<CollectingController> _collectingController;
    RoutineHandle _makeMoveRoutine;

    BOOST_DESCRIBE_CLASS(DeliveringController, (WorkplaceController), (), (),
                         (_startAnchor, _endEndAnchor, _x2Controller))
};

} // namespace Vorsa
