/*
 * Keeps the workers of one workplace in step with its record, its manager and its boosts, and
 * carries their loads over a stop. Setup comes first, since the other methods use the record and
 * the store generation it takes. Whatever is set later is both remembered here and passed to the
 * present workers, so that SpawnWorker can give a newcomer the same state. Loads go to the store
 * when the cycle stops, are cleared when a trip ends, and are credited by the next Setup.
 */
#include "location/workplaces/WorkplaceController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/Money.h"
#include "engine/scene/Find.h"
#include "location/managers/ManagerView.h"
#include "location/workers/WorkerController.h"
#include "story/hints/FloorsTutorialController.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr char UNDELIVERED_LOAD_PREF[] = "_worker_undelivered_load_";
constexpr float SecondsBetweenStarts = 0.8f;

} // namespace

void WorkplaceController::OnCreated() {
    _dialogsContainer = Find<VorsaDialogsContainer>();
    _managerView->SetClickHandler([this](const ManagerPtr& manager) { OnManagerClicked(manager); });
}

void WorkplaceController::OnEnabled() {
    Messenger::AddListener(MessageKeys::LocationButtonPressed, this, &WorkplaceController::OnDeliveryCycleStopped);
}

void WorkplaceController::OnDisabled() { Messenger::RemoveListeners(this); }

void WorkplaceController::OnPause(bool paused) {
    if (paused) OnDeliveryCycleStopped();
}

void WorkplaceController::Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                                const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace) {
    _locationData = &locationData;
    _location = std::move(location);
    _workplaceSetup = &workplaceSetup;
    _workplace = std::move(workplace);
    _storeGeneration = Context::DataHelper().Generation();
    _rootView->SetActive(_workplace->Purchased);
    if (!_workplace->Purchased) return;

    // Only the missing workers are spawned, so a repeated Setup with 2 workers present and 3 in
    // the record adds one. Loads are credited last because they are looked up by worker index.
    const int64_t workersCount = HasSingleWorker() ? 1 : _workplace->WorkersCount;
    while (std::ssize(_activeWorkers) < workersCount) SpawnWorker();
    SetupUpgradeView();
    CreditUndeliveredLoads();
}

WorkerController& WorkplaceController::SpawnWorker() {
    auto& worker = _workerTemplate.Instantiate<WorkerController>(_workerSpawnAnchor->Parent());
    worker.GetNode().SetPosition(_workerSpawnAnchor->Position());
    worker.Setup(*_workplaceSetup, _workplace);
    worker.SetManager(_manager);
    // The index is read before the worker joins the list, so the first worker gets 0, which is
    // also its slot in _storedLoads. Clearing the saved load before handing on the money keeps a
    // delivered load from being credited again at the next Setup.
    worker.SetMoveCompletedHandler(this, [this, index = _activeWorkers.size()](double moveValue) {
        StoreLoad(index, 0);
        OnWorkerMoveCompleted(moveValue);
    });
    worker.SetBagGetHandler([this] { OnBagGet(); });
    _activeWorkers.emplace_back(&worker);
    _storedLoads.push_back(0);
    worker.SetSpeedUp(_speedUpActive);
    worker.SetCapacityBoost(_currentBoostRate);
    for (const auto& bonus : _bonuses) worker.SetBonus(bonus);
    return worker;
}

void WorkplaceController::Retire() {
    // With the list empty, the save that OnDestroyed triggers finds no workers and writes nothing.
    _activeWorkers.clear();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void WorkplaceController::SetManager(ManagerPtr manager) {
    _manager = std::move(manager);
    _managerView->SetManager(_manager);
    for (const auto& worker : _activeWorkers) {
        worker->SetManager(_manager);
        if (_manager) worker->MakeMove(true);
    }
}

void WorkplaceController::SetManager(ManagerPtr manager, bool withRandom) {
    _manager = std::move(manager);
    _managerView->SetManager(_manager);
    StartRoutine(StartWorkersInTurn(_manager != nullptr, withRandom));
}

// Each wait separates two starts by 0.8 seconds, so the third worker is reached about 1.6 seconds
// after the first. The manager is read from the field at each step, not captured at the start.
Routine WorkplaceController::StartWorkersInTurn(bool shouldMove, bool withRandom) {
    // By index, since an upgrade may add a worker meanwhile.
    for (size_t i = 0; i < _activeWorkers.size(); ++i) {
        _activeWorkers[i]->SetManager(_manager);
        if (shouldMove) _activeWorkers[i]->MakeMove(withRandom);
        co_await Seconds(SecondsBetweenStarts);
    }
}

void WorkplaceController::SetSpeedUpActive(bool active) {
    _speedUpActive = active;
    for (const auto& worker : _activeWorkers) worker->SetSpeedUp(active);
}

void WorkplaceController::SetCapacityBoostActive(double boostRate) {
    _currentBoostRate = boostRate;
    for (const auto& worker : _activeWorkers) worker->SetCapacityBoost(boostRate);
}

void WorkplaceController::SetBonus(const BonusList& bonuses) {
    _bonuses = bonuses;
    // The whole list is unset before anything is set, so a bonus the workers already have is
    // replaced, not stacked.
    for (const auto& bonus : _bonuses)
        for (const auto& worker : _activeWorkers) worker->UnsetBonus(bonus);
    for (const auto& bonus : _bonuses) {
        for (const auto& worker : _activeWorkers) worker->SetBonus(bonus);
        _workplace->BonusId = bonus ? bonus->Id : 0;
    }
}

void WorkplaceController::UnsetBonus(const std::shared_ptr<Bonus>& bonus) {
    for (const auto& worker : _activeWorkers) worker->UnsetBonus(bonus);
    std::erase(_bonuses, bonus);
}

void WorkplaceController::AddToBag(double money) {
    _workplace->BagMoney = FiniteMoney(_workplace->BagMoney + money);
    Context::DataHelper().Set(_workplace);
}

// The overflow test looks at what remains after the taking. With 150 in the bag and a limit of 30,
// three takings leave 120, 90 and 60, all above 30, so the third asks for the hint; one that
// leaves 30 or less resets the count.
double WorkplaceController::TakeFromBag(double maxCount) {
    const double taken = std::min(maxCount, _workplace->BagMoney);
    AddToBag(-taken);
    _bugOverflowCounter = _workplace->BagMoney > maxCount ? _bugOverflowCounter + 1 : 0;
    constexpr int OverflowsBeforeHint = 3;
    if (_bugOverflowCounter >= OverflowsBeforeHint)
        if (auto* hints = Find<FloorsTutorialController>()) hints->ShowStatsTutorial();
    return taken;
}

// Repeated stops are harmless, as StoreLoad skips a value that has not changed.
void WorkplaceController::OnDeliveryCycleStopped() {
    for (size_t i = 0; i < _activeWorkers.size(); ++i) StoreLoad(i, _activeWorkers[i]->Load());
}

void WorkplaceController::CreditUndeliveredLoads() {
    for (size_t i = 0; i < _activeWorkers.size(); ++i) {
        // The saved value must be copied into _storedLoads first: StoreLoad would otherwise
        // compare 0 with 0, skip the write and leave the load to be paid out again.
        const double load = _storedLoads[i] = Context::DataHelper().GetDouble(UndeliveredLoadKey(i));
        StoreLoad(i, 0);
        if (load > 0) OnWorkerMoveCompleted(load);
    }
}

void WorkplaceController::StoreLoad(size_t worker, double load) {
    // A changed generation means that the store is no longer the one the record came from, so an
    // old load must not be written into it.
    if (_storedLoads[worker] == load || Context::DataHelper().Generation() != _storeGeneration) return;
    _storedLoads[worker] = load;
    Context::DataHelper().SetDouble(UndeliveredLoadKey(worker), load);
}

std::string WorkplaceController::UndeliveredLoadKey(size_t worker) const {
    // The names are indexed by the number of the kind, so their order must follow that enum.
    // Worker 0 of workplace 7 gets the kind's name followed by "_7_0_worker_undelivered_load_";
    // changing any part orphans the loads already saved.
    static constexpr std::string_view ByKind[] = {Robbery::FullName, Collecting::FullName, Delivering::FullName};
    return fmt::format("{}_{}_{}{}", ByKind[static_cast<size_t>(_workplace->Kind())], _workplace->Id, worker,
                       UNDELIVERED_LOAD_PREF);
}

} // namespace Vorsa
