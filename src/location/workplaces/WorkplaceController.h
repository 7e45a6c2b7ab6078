#pragma once

#include "economy/records/Bonus.h"
#include "economy/records/Manager.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "location/managers/IManagersListCallback.h"

namespace Vorsa {

class HireManagerDialog;
class ManagerView;
class SellManagerDialog;
class UpgradeWorkplaceView;
class VorsaDialogsContainer;
class WorkerController;
struct CalculatedUpgradeInfo;
struct Location;
struct LocationData;
struct WorkplaceSetup;

/// Binds a workplace's record to the scene: it keeps the workers and tells them all that changes their pace, buys
/// upgrades, and hires, moves and sells managers. Money that a worker carries when the game stops is saved, and is
/// delivered once at the next set-up. The subclass says what a finished trip means.
class WorkplaceController : public Component, public IManagersListCallback {
public:
    using ManagerPtr = std::shared_ptr<Manager>;

    /// The configuration objects must outlive the controller.
    virtual void Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                       const WorkplaceSetup& workplaceSetup, std::shared_ptr<Workplace> workplace);
    /// All workers start at once, spread over their cycle.
    void SetManager(ManagerPtr manager);
    /// The workers start one after the other.
    void SetManager(ManagerPtr manager, bool withRandom);
    void SetSpeedUpActive(bool active);
    void SetCapacityBoostActive(double boostRate);
    /// All the bonuses that run; each counts once however often it is handed in.
    void SetBonus(const BonusList& bonuses);
    /// A bonus has ended.
    void UnsetBonus(const std::shared_ptr<Bonus>& bonus);

    /// Does nothing while any dialog is shown.
    void ShowUpgradesDialog(bool inTutorialState = false);
    /// Applies the upgrade, and charges its price if the wallet holds that much. It takes a copy, since paying makes
    /// an open dialog work out its next offer.
    void OnBuyUpgradeClicked(CalculatedUpgradeInfo upgradeInfo);
    /// The reward for an advert: exactly one level, never charged.
    void GrantLevelByAds();
    void ShowManagersListDialog();
    HireManagerDialog& ShowHireNewManagerDialog();

    /// Takes the workplace out of the scene without saving its workers' loads.
    void Retire();

    const std::vector<Ref<WorkerController>>& Workers() const { return _activeWorkers; }
    const WorkplaceSetup& GetWorkplaceSetup() const { return *_workplaceSetup; }
    const std::shared_ptr<Workplace>& GetWorkplace() const { return _workplace; }
    const ManagerPtr& GetManager() const { return _manager; }
    UpgradeWorkplaceView& UpgradeView() const { return *_upgradeView; }
    Vorsa::ManagerView& ManagerView() const { return *_managerView; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnWorkerMoveCompleted(double moveValue) = 0;
    virtual void OnBagGet() {}
    virtual WorkerController& SpawnWorker();
    /// Whether it has one worker at any level.
    virtual bool HasSingleWorker() const { return false; }

    void AddToBag(double money);
    /// Takes at most that much from the bag. `carrier` names the taker, should he fall behind.
    double TakeFromBag(double maxCount);

    std::shared_ptr<Location> _location;

private:
    void OnPause(bool paused) override;
    void OnQuit() override { OnDeliveryCycleStopped(); }
    void OnDestroyed() override { OnDeliveryCycleStopped(); }

    void OnDeliveryCycleStopped();
    void CreditUndeliveredLoads();
    void StoreLoad(size_t worker, double load);
    std::string UndeliveredLoadKey(size_t worker) const;
    Routine StartWorkersInTurn(bool shouldMove, bool withRandom);

    void SetupUpgradeView();
    static bool CheckUpgradeByAds();
    void ShowNoMoneyDialog() const;
    static void GetMoneyByAds();

    void OnManagerClicked(const ManagerPtr& manager);
    void OnHireNewManagerClicked(ManagersListDialog& dialog, Workplace& workplace) override;
    void OnUnassignManagerClicked(ManagersListDialog& dialog, Workplace& workplace, ManagerPtr manager) override;
    void OnAssignManagerClicked(ManagersListDialog& dialog, Workplace& workplace, ManagerPtr manager) override;
    void OnSellManagerClicked(ManagersListDialog& dialog, Workplace& workplace, ManagerPtr manager) override;
    void HireNewManager(HireManagerDialog& dialog, ManagerViewType viewType, const std::string& nameKey,
                        const std::string& historyKey, double price);
    void SellManager(SellManagerDialog& dialog, const ManagerPtr& manager, double price);
    void SaveManager(const ManagerPtr& manager) const;
    void AnnounceManager() const;

    /// Off while the workplace is not bought.
    Ref<Node> _rootView;
    Ref<UpgradeWorkplaceView> _upgradeView;
    Ref<Vorsa::ManagerView> _managerView;
    /// New workers become its siblings, and stand on it.
    Ref<Node> _workerSpawnAnchor;
    Template _workerTemplate;

    Ref<VorsaDialogsContainer> _dialogsContainer;
    const LocationData* _locationData = nullptr;
    const WorkplaceSetup* _workplaceSetup = nullptr;
    std::shared_ptr<Workplace> _workplace;
    ManagerPtr _manager;
    BonusList _bonuses;
    std::vector<Ref<WorkerController>> _activeWorkers;
    /// What the store holds for each worker, so that a trip costs no write unless there is something to take back.
    std::vector<double> _storedLoads;
    /// Of the store that the record came from.
    int64_t _storeGeneration = 0;
    Ref<ManagersListDialog> _managersListDialog;
    bool _speedUpActive = false;
    double _currentBoostRate = 1;
    /// How often in a row the bag was left with more than its taker can carry.
    int _bugOverflowCounter = 0;

    BOOST_DESCRIBE_CLASS(WorkplaceController, (Component), (), (),
                         (_rootView, _upgradeView, _managerView, _workerSpawnAnchor, _workerTemplate))
};

} // namespace Vorsa
