/*
 * Gives access to the game's services, counts its starts and grants purchased packs. The accessors
 * here keep no pointer of their own but ask `ContextService` at each call.
 */
#include "economy/VorsaContext.h"

#include "core/ContextService.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/startup/GameController.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/IncomeHelper.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "progression/daily/DailySurpriseController.h"
#include "progression/prizes/PrizeItem.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

VorsaContext& VorsaContext::Instance() { return ContextService<VorsaContext>(); }

VorsaDataHelper& VorsaContext::DataHelper() { return ContextService<VorsaDataHelper>(); }

// Inside the class this name means the accessor, so the type needs its `Vorsa::` prefix, here and
// in the accessors like it.
DailySurpriseController& VorsaContext::DailySurpriseController() {
    return ContextService<Vorsa::DailySurpriseController>();
}

GameController& VorsaContext::GameController() { return ContextService<Vorsa::GameController>(); }

GlobalCapacityBoostController& VorsaContext::GlobalCapacityBoostController() {
    return ContextService<Vorsa::GlobalCapacityBoostController>();
}

IncomeHelper& VorsaContext::IncomeHelper() { return ContextService<Vorsa::IncomeHelper>(); }

SettingsHolder& VorsaContext::SettingsHolder() { return ContextService<Vorsa::SettingsHolder>(); }

void VorsaContext::ActivateHelpers() {
    IncomeHelper().SetEnabled(true);
    DailySurpriseController().SetEnabled(true);
    GameController().SetEnabled(true);
}

void VorsaContext::OnApplyPurchase(std::optional<PremPurchaseType> pack, bool showCompletion) {
    if (!pack) return;
    // Read before the grant, since the test below needs the state from before it.
    const bool wasOwned = PremPurchaseUtils::IsPurchased(*pack);
    PremPurchaseUtils::ApplyPurchase(*pack, _bonusesSetup.Get());

    auto* dialogs = Find<VorsaDialogsContainer>();
    // The pack is already granted here; leaving early skips only the dialog and its completion
    // message.
    if (wasOwned || !showCompletion || !dialogs) return;
    PrizeItem prize;
    prize.PremPurchaseType = *pack;
    // Captures the type by value, because the dialog may call this after `pack` has gone.
    const auto announce = [type = *pack] {
        Messenger::Broadcast(MessageKeys::PremPurchaseCompleted,
                             Bundle().Set(MessageKeys::PremPurchaseCompletedValue, type));
    };
    dialogs->ShowGetPrizeDialog("PremPurchaseCompleted_dialog_title", "ok", prize, announce, true);
}

void VorsaContext::OnCreated() {
    constexpr char StartsCountPref[] = "GameStartsCount";
    Context::OnCreated();
    // A redundant context stops here, so one start is not counted twice.
    if (Redundant()) return;
    Preferences& preferences = Platform::Current().Preferences();
    // Adding 1.0 makes the sum a double: a stored 2147483647 does not overflow but saturates and
    // stays the same.
    _gameStartsCounter = SaturateCast<int>(preferences.GetInt(StartsCountPref, 0) + 1.0);
    preferences.SetInt(StartsCountPref, _gameStartsCounter);
}

} // namespace Vorsa
