/*
 * Builds a location's chain of workplaces when the scene starts and keeps the list of its floors
 * afterwards. OnCreated resolves the location and its balance data, on which everything later
 * depends; OnStart then spawns the stored floors and sets up the collector and the deliverer from
 * their records. Stored and newly bought floors both go through SpawnRobbery, which places a floor
 * and joins it to the bonuses, the collector's way points and the camera. The speed-up and the
 * capacity boost are kept here as well as passed on, so that a floor spawned later starts with the
 * current values.
 */
#include "location/LocationController.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/startup/GameController.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/PremiumFloorsSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "location/buying/BuyWorkplaceView.h"
#include "location/scenery/CameraController.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "story/tutorial/TutorialModule.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr char IS_FIRST_START_KEY[] = "is_first_start_key";
constexpr double FirstStartMoney = 10;
/// In the City, only upgrades of this floor lead to the request for a rating.
constexpr int64_t RatingFloor = 3;

// The stored flag makes this a single payment: a later call reads 1 and returns before any money
// is added.
void GiveFirstStartMoney() {
    if (Context::DataHelper().GetLong(IS_FIRST_START_KEY) != 0) return;
    Context::DataHelper().SetLong(IS_FIRST_START_KEY, 1);
    PlayerState::AppendMoneyCount(FirstStartMoney);
}

} // namespace

LocationController* LocationController::Instance() { return PerRun<Ref<LocationController>>().Get(); }

// Needs _locationData, which is null until OnCreated has run.
const ManagersViewSetup& LocationController::GetManagersViewSetup() const { return *_locationData->ManagerViewSetup; }

const PremiumFloorsSetup* LocationController::GetPremiumFloorsSetup() const {
    return _locationData->RobberySetup.PremiumFloorsSetup.Get();
}

void LocationController::OnCreated() {
    PerRun<Ref<LocationController>>() = this;
    Context::TutorialModule().InjectLocationController(this);
    VorsaContext::ActivateHelpers();
    _location = LocationUtils::GetLocation(_locationType);
    // Points into the container of the settings holder, so the controller does not own the data.
    _locationData = &VorsaContext::SettingsHolder().LocationDataContainer->Get(_locationType);
    GameBalance::InitializeIfNeed(*_locationData, *_workplacesViewSetup);
    Messenger::AddListener(MessageKeys::UpgradePurchased, this, &LocationController::OnUpgradePurchased);
}

void LocationController::OnEnabled() {
    Messenger::AddListener(MessageKeys::CapacityBoostRateChanged, this, &LocationController::SetCapacityBoostRate);
}

void LocationController::OnDisabled() { Messenger::RemoveListener(MessageKeys::CapacityBoostRateChanged, this); }

void LocationController::OnStart() {
    Platform::Current().Preferences().SetInt("upgrade_toggle_number", 1);
    _bonusesController = &GetNode().Require<BonusesController>();
    _bonusesController->Init(_location);
    // Needs _bonusesController, because Enlist hands each floor to it. The collector therefore
    // gets these floors as way points before its own Setup below.
    SpawnStoredFloors();

    _buyWorkplaceView->SetBuyClickForMoneyHandler([this] { ShowBuyRobberyForMoneyDialog(); });
    _buyWorkplaceView->SetBuyClickForDiamondsHandler([this] { ShowBuyRobberyForDiamondsDialog(); });
    // Comes after the stored floors, since their number and the lowest position decide the board's
    // place, its prices and whether it shows.
    UpdateBuyRobberyView();

    VorsaDataHelper& store = VorsaContext::DataHelper();
    SetupWorkplace(*_collectorController, _locationData->CollectingSetup, store.GetCollectingWorkplace(_locationType));
    Enlist(*_collectorController);
    SetupWorkplace(*_deliveringController, _locationData->DeliveringSetup, store.GetDeliveringWorkplace(_locationType));
    _deliveringController->SetCollectingController(*_collectorController);
    Enlist(*_deliveringController);

    GiveFirstStartMoney();
    // Set last, so that SpawnRobbery plays the explosion only for floors added after the start and
    // not for the stored ones.
    _initialized = true;
}

void LocationController::SpawnStoredFloors() {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    auto robberies = store.GetRobberyWorkplaces(_locationType);
    // A floor's index must be its number minus one, because new floors are numbered by the count
    // and each floor is placed below the previous one. Records stored as 3, 1, 2 are spawned as 1,
    // 2, 3 and take the indices 0, 1, 2.
    std::ranges::stable_sort(robberies, {}, [](const auto& robbery) { return robbery->Number; });
    for (const auto& robbery : robberies) {
        // SpawnRobbery does not initialise the record's balance itself, so its callers do it
        // first; OpenFloor follows the same order.
        GameBalance::InitializeWorkplace(_locationData->RobberySetup, *robbery);
        SpawnRobbery(robbery, store.GetManager(*robbery));
    }
}

// Reads the manager from the store by the record, so a floor that is replaced gets its manager
// back without the caller passing it.
void LocationController::SetupWorkplace(WorkplaceController& controller, const WorkplaceSetup& setup,
                                        const std::shared_ptr<Workplace>& record) const {
    GameBalance::InitializeWorkplace(setup, *record);
    controller.Setup(*_locationData, _location, setup, record);
    controller.SetManager(VorsaContext::DataHelper().GetManager(*record));
}

// Gives a workplace the values that were passed on before it existed. Callers run it after Setup,
// and _bonusesController must be set by then.
void LocationController::Enlist(WorkplaceController& controller) const {
    controller.SetSpeedUpActive(_speedUpActive);
    controller.SetCapacityBoostActive(_currentCapacityBoost);
    _bonusesController->AddWorkplaceController(controller);
}

RobberyController& LocationController::SpawnRobbery(const std::shared_ptr<Robbery>& robbery,
                                                    std::shared_ptr<Manager> manager) {
    // A save may name a theme that the table does not have.
    if (robbery->PremiumTypeNumber < 0 || robbery->PremiumTypeNumber >= PremiumTableSize())
        robbery->PremiumTypeNumber = 0;

    // Measured before the new floor enters the list, as PlaceBelowFloors starts from the last one
    // there. With a shift of 4.2, a floor at y = -3 puts the next at -7.2.
    const glm::vec2 position = PlaceBelowFloors(_robberyShift);
    RobberyController* floor = &CreateFloor(*robbery, position);
    floor->Setup(*_locationData, _location, _locationData->RobberySetup, robbery);
    floor->SetManager(std::move(manager));
    _robberyControllers.emplace_back(floor);
    Enlist(*floor);
    _collectorController->AddWayPoint(*floor);
    _cameraController->SetLastFloorYPosition(position.y);

    // In the City an ordinary floor above number 1 takes the theme of its number minus one, as far
    // as the table reaches. With 4 entries, floors 2, 3 and 4 get themes 1, 2 and 3, while floors
    // 1 and 5 stay ordinary. The type is known to be 0 here, so RespawnRobbery does not return
    // null, and the caller receives the replacement instead of the retired floor.
    if (_locationType == LocationType::City && robbery->PremiumTypeNumber == 0 && robbery->Number > 1 &&
        robbery->Number <= PremiumTableSize())
        floor = RespawnRobbery(_robberyControllers.size() - 1, static_cast<int>(robbery->Number - 1));
    if (_initialized) _explozionVFX.Instantiate().SetPosition(position);
    return *floor;
}

// Swaps the floor's object but keeps its record, position, elevator point and index. An index past
// the end throws, and a floor that is already premium is left untouched.
RobberyController* LocationController::RespawnRobbery(size_t robberyNumber, int premiumTypeNumber) {
    RobberyController& old = *_robberyControllers.at(robberyNumber);
    const std::shared_ptr<Robbery> robbery = old.GetRobbery();
    if (robbery->PremiumTypeNumber != 0) return nullptr;

    // Must precede CreateFloor, which picks the template by this number.
    robbery->PremiumTypeNumber = premiumTypeNumber;
    robbery->Purchased = true;
    RobberyController& floor = CreateFloor(*robbery, old.GetNode().Position());
    floor.SetElevatorPoint(old.UnsetElevatorPoint());
    SetupWorkplace(floor, _locationData->RobberySetup, robbery);

    // The old floor leaves the bonuses and the way points before it retires, so that neither goes
    // on working with it.
    _bonusesController->RemoveWorkplaceController(old);
    _collectorController->RemoveWayPoint(old);
    old.Retire();

    _robberyControllers[robberyNumber] = &floor;
    Enlist(floor);
    _collectorController->AddWayPoint(floor, robberyNumber);
    // Stores the new type, so that the next start creates the premium floor directly and skips the
    // swap.
    Context::DataHelper().Set(robbery);
    return &floor;
}

// Theme 0 uses the ordinary template and does not touch the premium setup, which may be null. Any
// other theme must be inside the table, or at() throws.
RobberyController& LocationController::CreateFloor(const Robbery& robbery, glm::vec2 position) const {
    const auto theme = static_cast<size_t>(robbery.PremiumTypeNumber);
    const Template& layout =
        theme == 0 ? _robberyTemplate
                   : _locationData->RobberySetup.PremiumFloorsSetup->PremiumFloorsData.at(theme).PremiumRobberyTemplate;
    auto& floor = layout.Instantiate<RobberyController>(_deliveringController->GetNode().Parent());
    floor.GetNode().SetName("Floor" + std::to_string(robbery.Number));
    floor.GetNode().SetPosition(position);
    return floor;
}

// A result of 0 turns every stored theme into 0 in SpawnRobbery and leaves no floor number that
// qualifies for the City's swap.
int LocationController::PremiumTableSize() const {
    return GetPremiumFloorsSetup() ? static_cast<int>(GetPremiumFloorsSetup()->PremiumFloorsData.size()) : 0;
}

// The shift counts only once there is a floor; the first place is always _deliveryShift below the
// deliverer.
glm::vec2 LocationController::PlaceBelowFloors(float shift) const {
    if (_robberyControllers.empty()) return _deliveringController->GetNode().Position() - glm::vec2(0, _deliveryShift);
    return _robberyControllers.back()->GetNode().Position() - glm::vec2(0, shift);
}

// Built anew for each call, so it follows floors that were added or replaced since the last one.
std::vector<WorkplaceController*> LocationController::AllWorkplaces() const {
    std::vector<WorkplaceController*> all{&*_deliveringController, &*_collectorController};
    for (const auto& floor : _robberyControllers) all.push_back(&*floor);
    return all;
}

void LocationController::SetSpeedUpActive(bool active) {
    // The exchange stores the new state and yields the old one, so a repeated call with the same
    // state does not reach the workplaces.
    if (std::exchange(_speedUpActive, active) == active) return;
    for (WorkplaceController* workplace : AllWorkplaces()) workplace->SetSpeedUpActive(active);
}

void LocationController::SetCapacityBoostRate(Bundle& bundle) {
    // Kept for Enlist too, which gives it to floors that are spawned after this message.
    _currentCapacityBoost = bundle.Get<double>(MessageKeys::CapacityBoostRateValue);
    for (WorkplaceController* workplace : AllWorkplaces()) workplace->SetCapacityBoostActive(_currentCapacityBoost);
}

void LocationController::OnUpgradePurchased(Bundle& bundle) {
    const auto workplace = bundle.Get<std::shared_ptr<Workplace>>(MessageKeys::WorkplaceValue);
    // Outside the City the number does not matter, and each purchased upgrade leads to the check.
    if (_locationType == LocationType::City && workplace->Number != RatingFloor) return;
    if (auto* game = Find<GameController>()) game->CheckWhetherNeedToShowRateAppDialog();
}

} // namespace Vorsa
