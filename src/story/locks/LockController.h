#pragma once

#include "engine/scene/Component.h"
#include "story/locks/LockType.h"

namespace Vorsa {

class Bundle;
class DialogsContainer;
class LocationController;

/// Opens the locks that the plot ties to the City's floors, the wallet and the stock of chests.
class LockController : public Component {
public:
    /// A stored 1 keeps owned chests from opening `LockType::Chests`.
    static constexpr char PREMIUM_ROBBERY_CHEST_PRIZE_PREF[] = "PremiumRobbery_chest_prize";

    /// Opens the lock and tells the story about it, even if it was open already.
    static void Unlock(LockType type);

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void OnMoneyUpdated(const Bundle& bundle);
    void OnRobberyPurchased(const Bundle& bundle);
    void OnUpgradePurchased(const Bundle& bundle);
    void OnPremPurchaseCompleted(const Bundle& bundle);
    void OnActiveDialogsCountChanged(int count);

    Ref<LocationController> _locationController;
    Ref<DialogsContainer> _dialogs;
    /// Waits for the last dialog to close, so that its story does not start under the upgrade dialog.
    LockType _lockTypeMustBeUnlocked = LockType::None;
};

} // namespace Vorsa
