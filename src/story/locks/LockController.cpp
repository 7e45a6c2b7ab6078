/*
 * Opens feature locks when the player reaches a milestone, and tells the rest of the game through
 * the messenger. At the start it compares the stored progress with the milestones and opens what
 * is due; after that, messages about money, floors, upgrades and premium purchases drive it. Most
 * handlers open a lock at once, but some upgrades only note it in _lockTypeMustBeUnlocked, and the
 * lock opens when the dialog count falls to zero. The lock state itself lives in LockUtils.
 */
#include "story/locks/LockController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/LocationType.h"
#include "economy/VorsaContext.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Workplace.h"
#include "economy/setup/LocationData.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "location/LocationController.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/DialogsContainer.h"

#include <algorithm>

namespace Vorsa {
namespace {

using enum LockType;

bool IsClosed(LockType type) { return !LockUtils::IsAvailable(type); }

bool CityFloorHasLevel(int64_t number, int64_t level) {
    // A floor with no record counts as not reached.
    const auto floor = VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, number);
    return floor && floor->Level >= level;
}

void UnlockWithCityFloor(LockType type, int64_t number, int64_t level) {
    // Testing for a closed lock first keeps the story from hearing of it at every start. SpeedUp,
    // for example, asks for floor 1 at level 10: level 9 leaves it closed.
    if (IsClosed(type) && CityFloorHasLevel(number, level)) LockController::Unlock(type);
}

void UnlockChestsIfOwned() {
    const auto isOwned = [](ChestType type) { return ChestUtils::GetChestsCount(type) > 0; };
    if (IsClosed(Chests) && std::ranges::any_of(AllChestTypes, isOwned) &&
        Context::DataHelper().GetLong(LockController::PREMIUM_ROBBERY_CHEST_PRIZE_PREF) != 1)
        LockController::Unlock(Chests);
}

void UpdateMoneyLocks(double balance) {
    // The balance is compared first, so the store is not read while money is short. With a price
    // of 50, a balance of exactly 50 opens the lock.
    if (balance >= LockUtils::GetUnlockPrice(FirstUpgrade) && IsClosed(FirstUpgrade))
        LockController::Unlock(FirstUpgrade);
}

// The order is that in which the story hears of them.
void UpdatePurchasesLocks() {
    UnlockWithCityFloor(SpeedUp, 1, 10);
    if (IsClosed(Map) && CityFloorHasLevel(4, 1)) {
        LockController::Unlock(Runner);
        LockController::Unlock(Map);
    }
    UnlockWithCityFloor(WantedPersons, 7, 10);
    UnlockWithCityFloor(Chests, 5, 1);
    UnlockWithCityFloor(EscapeGame, 6, 10);
    // A second way to the same lock: a player without floor 5 gets it by owning a chest. If floor
    // 5 has just opened it, this does nothing.
    UnlockChestsIfOwned();
    UnlockWithCityFloor(DailyTasks, 5, 1);
    UnlockWithCityFloor(FlyOrDieGame, 8, 10);
}

} // namespace

void LockController::Unlock(LockType type) {
    LockUtils::OpenGameExtension(type);
    // Sent after the lock is stored, so a listener that reads the state back finds it open.
    Messenger::Broadcast(MessageKeys::LockRemoved, Bundle().Set(MessageKeys::LockTypeValue, type));
}

void LockController::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &LockController::OnMoneyUpdated);
    Messenger::AddListener(MessageKeys::UpgradePurchased, this, &LockController::OnUpgradePurchased);
    Messenger::AddListener(MessageKeys::PremPurchaseCompleted, this, &LockController::OnPremPurchaseCompleted);
    Messenger::AddListener(MessageKeys::RobberyPurchased, this, &LockController::OnRobberyPurchased);
    _dialogs = Find<DialogsContainer>();
    if (_dialogs) _dialogs->AddCountChangeListener(this, [this](int count) { OnActiveDialogsCountChanged(count); });
}

void LockController::OnDisabled() {
    Messenger::RemoveListeners(this);
    if (_dialogs) _dialogs->RemoveCountChangeListener(this);
}

void LockController::OnStart() {
    _locationController = Find<LocationController>();
    UpdateMoneyLocks(PlayerState::GetMoneyCount());
    UpdatePurchasesLocks();
}

void LockController::OnMoneyUpdated(const Bundle& bundle) {
    UpdateMoneyLocks(bundle.Get<double>(MessageKeys::MoneyUpdatedValue));
}

void LockController::OnRobberyPurchased(const Bundle& bundle) {
    // The controller is looked up in OnStart; until then, and in other locations, purchases are
    // ignored.
    if (!_locationController || _locationController->GetLocationData().Type != LocationType::City) return;
    const int64_t number = bundle.Get<std::shared_ptr<Robbery>>(MessageKeys::RobberyPurchasedValue)->Number;
    if (number == 4 && IsClosed(Map)) {
        Unlock(Map);
        Unlock(Runner);
    }
    if (number == 5 && IsClosed(Chests)) Unlock(Chests);
}

void LockController::OnUpgradePurchased(const Bundle& bundle) {
    const auto workplace = bundle.Get<std::shared_ptr<Workplace>>(MessageKeys::WorkplaceValue);
    if (workplace->LocationType != LocationType::City) return;
    const int64_t number = workplace->Number;
    const int64_t level = workplace->Level;

    // The first branch that fits ends the choice. Floor 4 at level 4 with both locks closed opens
    // Map and CityScene at once; at level 1 it opens Runner and leaves Map to wait for the dialogs
    // to close.
    if (number >= 4 && level >= 4 && IsClosed(CityScene)) {
        if (IsClosed(Map)) Unlock(Map);
        Unlock(CityScene);
    } else if (number == 4 && level >= 1 && IsClosed(Map)) {
        _lockTypeMustBeUnlocked = Map;
        Unlock(Runner);
    } else if (number == 1 && level >= 10 && IsClosed(SpeedUp)) {
        _lockTypeMustBeUnlocked = SpeedUp;
    } else if (number == 5 && level >= 10 && IsClosed(Bank)) {
        _lockTypeMustBeUnlocked = Bank;
    }
}

void LockController::OnPremPurchaseCompleted(const Bundle&) { UnlockChestsIfOwned(); }

void LockController::OnActiveDialogsCountChanged(int count) {
    // The field is cleared before Unlock runs, so a dialog that the unlocking opens and closes
    // cannot open the same lock twice.
    if (count == 0 && _lockTypeMustBeUnlocked != None) Unlock(std::exchange(_lockTypeMustBeUnlocked, None));
}

} // namespace Vorsa
