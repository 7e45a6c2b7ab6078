/*
 * Each time the collector drops a bag, the delivery men are sent off at intervals. What a man
 * brings back goes to the wallet and to the location's total, and is then announced through
 * `Delivered`. The collecting controller is remembered here, so that men who are spawned later
 * receive it too.
 */
#include "location/workplaces/DeliveringController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/income/ActiveX2Controller.h"
#include "economy/records/Location.h"
#include "economy/wallet/Money.h"
#include "economy/wallet/PlayerState.h"
#include "location/workers/DeliveryManController.h"
#include "location/workplaces/CollectingController.h"

namespace Vorsa {
namespace {

constexpr float MakeWorkersMoveDelay = 0.9f;

} // namespace

void DeliveringController::OnEnabled() {
    WorkplaceController::OnEnabled();
    Messenger::AddListener(MessageKeys::CollectorBagDropped, this, &DeliveringController::MakeWorkersMove);
}

void DeliveringController::SetCollectingController(CollectingController& collectingController) {
    _collectingController = &collectingController;
    // Covers the men who were spawned before this call; `SpawnWorker` covers the later ones.
    for (const auto& worker : Workers())
        dynamic_cast<DeliveryManController&>(*worker).SetCollectingController(&collectingController);
}

WorkerController& DeliveringController::SpawnWorker() {
    auto& man = dynamic_cast<DeliveryManController&>(WorkplaceController::SpawnWorker());
    // As a sibling of the start anchor, the man shares its local space, in which `WalkTo` moves
    // him.
    man.GetNode().SetParent(_startAnchor->Parent());
    man.SetPoints(*_startAnchor, *_endEndAnchor);
    man.SetCollectingController(_collectingController.Get());
    return man;
}

DeliveryManController& DeliveringController::FirstDeliveringMan() const {
    return dynamic_cast<DeliveryManController&>(*Workers().at(0));
}

void DeliveringController::MakeWorkersMove() {
    // Stopping the old round first keeps two rounds from sending men at the same time.
    _makeMoveRoutine.Stop();
    _makeMoveRoutine = StartRoutine(SendInTurn());
}

Routine DeliveringController::SendInTurn() {
    // By index, since an upgrade may add a man meanwhile.
    for (size_t i = 0; i < Workers().size(); ++i) {
        Workers()[i]->MakeMove(false);
        // Three men leave at 0, 0.9 and 1.8 s. The wait also follows the last one.
        co_await Seconds(MakeWorkersMoveDelay);
    }
}

void DeliveringController::OnWorkerMoveCompleted(double moveValue) {
    PlayerState::AppendMoneyCount(moveValue);
    _location->TotalIncomes = FiniteMoney(_location->TotalIncomes + moveValue);
    // Comes after the total has changed, so that the record is handed over with the new sum.
    Context::DataHelper().Set(_location);
    _x2Controller->OnDeliveringBagDropped(moveValue);
    // Comes last, so listeners find the wallet and the total already updated.
    Delivered(moveValue);
}

} // namespace Vorsa
