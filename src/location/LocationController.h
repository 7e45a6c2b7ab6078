#pragma once

#include "core/scenes/LocationType.h"
#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class BonusesController;
class Bundle;
class BuyWorkplaceView;
class CameraController;
class CollectingController;
class DeliveringController;
class ManagersViewSetup;
class RobberyController;
class WorkplaceController;
struct Location;
struct LocationData;
struct Manager;
struct PremiumFloorsSetup;
struct Robbery;
struct Workplace;
struct WorkplaceSetup;
struct WorkplacesViewSetup;

/// The hub of a location's scene. At its start it builds the production chain from the store; after that it buys
/// floors and passes the speed-up, the capacity boost and the discount on to every workplace.
class LocationController : public Component {
public:
    using Floors = std::vector<Ref<RobberyController>>;

    /// Null outside a location.
    static LocationController* Instance();

    /// Adds a floor below the others. In the City it may come back as a premium floor.
    RobberyController& SpawnRobbery(const std::shared_ptr<Robbery>& robbery, std::shared_ptr<Manager> manager);
    /// Replaces the floor at an index by a premium one; null if it is one already.
    RobberyController* RespawnRobbery(size_t robberyNumber, int premiumTypeNumber);

    /// The buy board's two options: they choose the new floor's look and buy it at once.
    void ShowBuyRobberyForMoneyDialog();
    void ShowBuyRobberyForDiamondsDialog();
    /// These do nothing when the player cannot pay or the location is full.
    void BuyNewFloorForMoney(int skinNumber);
    void BuyNewFloorForDiamonds(int skinNumber);
    void UpdateBuyRobberyView() const;

    void SetSpeedUpActive(bool active);
    void SetUpgradeDiscountState(bool state);
    /// The daily prizes wait until the City has a second floor.
    bool CheckFloorsToShowPrize() const { return _locationType == LocationType::City && RobberiesCount() > 1; }

    /// From the top down.
    const Floors& RobberyControllers() const { return _robberyControllers; }
    int64_t RobberiesCount() const { return std::ssize(_robberyControllers); }
    /// Null while there is no floor.
    RobberyController* FirstRobbery() const {
        return _robberyControllers.empty() ? nullptr : _robberyControllers[0].Get();
    }
    Vorsa::CollectingController& CollectingController() const { return *_collectorController; }
    Vorsa::DeliveringController& DeliveringController() const { return *_deliveringController; }

    float RobberyShift() const { return _robberyShift; }
    /// The factor on the prices of upgrades and floors.
    double CurrentUpgradeDiscountMult() const { return _upgradeDiscountMult; }
    const std::shared_ptr<Location>& GetLocation() const { return _location; }
    const LocationData& GetLocationData() const { return *_locationData; }
    const ManagersViewSetup& GetManagersViewSetup() const;
    const WorkplacesViewSetup& GetWorkplacesViewSetup() const { return *_workplacesViewSetup; }
    /// Null where every floor is ordinary.
    const PremiumFloorsSetup* GetPremiumFloorsSetup() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void SpawnStoredFloors();
    void SetupWorkplace(WorkplaceController& controller, const WorkplaceSetup& setup,
                        const std::shared_ptr<Workplace>& record) const;
    void Enlist(WorkplaceController& controller) const;
    RobberyController& CreateFloor(const Robbery& robbery, glm::vec2 position) const;
    int PremiumTableSize() const;
    /// The place that far below the lowest floor, or the first floor's place while there is none.
    glm::vec2 PlaceBelowFloors(float shift) const;
    std::vector<WorkplaceController*> AllWorkplaces() const;

    bool IsFull() const;
    double NextFloorPrice() const;
    int64_t NextFloorDiamondsPrice() const;
    int ChooseSkin() const;
    void OfferNextFloor(void (LocationController::*buy)(int skinNumber));
    void OpenFloor(int skinNumber, double price, bool forDiamonds);

    void SetCapacityBoostRate(Bundle& bundle);
    void OnUpgradePurchased(Bundle& bundle);

    LocationType _locationType = LocationType::None;
    /// Between two floors.
    float _robberyShift = 4.2f;
    /// From the delivering point to the first floor, and from the last floor to the buy board's level.
    float _deliveryShift = 0;
    Ref<CameraController> _cameraController;
    Ref<Vorsa::DeliveringController> _deliveringController;
    Ref<Vorsa::CollectingController> _collectorController;
    Template _robberyTemplate;
    Ref<BuyWorkplaceView> _buyWorkplaceView;
    /// From the board's level to its middle.
    glm::vec2 _buyBoardOffset{0};
    Config<WorkplacesViewSetup> _workplacesViewSetup;
    Template _explozionVFX;

    Ref<BonusesController> _bonusesController;
    std::shared_ptr<Location> _location;
    const LocationData* _locationData = nullptr;
    Floors _robberyControllers;
    bool _speedUpActive = false;
    bool _initialized = false;
    double _currentCapacityBoost = 1;
    double _upgradeDiscountMult = 1;

    BOOST_DESCRIBE_CLASS(LocationController, (Component), (), (),
                         (_locationType, _robberyShift, _deliveryShift, _cameraController, _deliveringController,
                          _collectorController, _robberyTemplate, _buyWorkplaceView, _buyBoardOffset,
                          _workplacesViewSetup, _explozionVFX))
};

} // namespace Vorsa
