#pragma once

#include "location/workers/WorkerController.h"

namespace Vorsa {

class CollectingController;

/// Fetches what he can carry from the collecting point. It counts as delivered the moment he is back.
class DeliveryManController : public WorkerController {
public:
    /// Puts him on the start. The anchors are his siblings.
    void SetPoints(Node& startAnchor, Node& endAnchor);
    void SetCollectingController(CollectingController* collectingController);
    /// Sets off if he has a manager and there is money to fetch.
    void MakeMove(bool withRandom) override;

private:
    void OnCreated() override;
    void Move() override;

    Routine Take();
    void Return();
    void Arrive();
    Routine Drop();
    void Walk(std::string_view clip, bool mirrored) const;

    /// The figure's slots that draw the bag.
    std::vector<std::string> _slots;
    Ref<Node> _startAnchor;
    Ref<Node> _endAnchor;
    bool _withBag = false;
    Ref<CollectingController> _collectingController;

    BOOST_DESCRIBE_CLASS(DeliveryManController, (WorkerController), (), (), (_slots))
};

} // namespace Vorsa
