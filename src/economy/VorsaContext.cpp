#include "economy/VorsaContext.h"

#include "core/ContextService.h"
#include "core/startup/GameController.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/IncomeHelper.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/math/Saturate.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Vorsa {

VorsaContext& VorsaContext::Instance() { return ContextService<VorsaContext>(); }

VorsaDataHelper& VorsaContext::DataHelper() { return ContextService<VorsaDataHelper>(); }

GameController& VorsaContext::GameController() { return ContextService<Vorsa::GameController>(); }

GlobalCapacityBoostController& VorsaContext::GlobalCapacityBoostController() {
    return ContextService<Vorsa::GlobalCapacityBoostController>();
}

IncomeHelper& VorsaContext::IncomeHelper() { return ContextService<Vorsa::IncomeHelper>(); }

SettingsHolder& VorsaContext::SettingsHolder() { return ContextService<Vorsa::SettingsHolder>(); }

void VorsaContext::ActivateHelpers() {
    IncomeHelper().SetEnabled(true);
    GameController().SetEnabled(true);
}

void VorsaContext::OnApplyPurchase(std::optional<PremPurchaseType> pack, [[maybe_unused]] bool showCompletion) {
    if (!pack) return;
    PremPurchaseUtils::ApplyPurchase(*pack, _bonusesSetup.Get());
}

void VorsaContext::OnCreated() {
    constexpr char StartsCountPref[] = "GameStartsCount";
    Context::OnCreated();
    if (Redundant()) return;
    Preferences& preferences = Platform::Current().Preferences();
    _gameStartsCounter = SaturateCast<int>(preferences.GetInt(StartsCountPref, 0) + 1.0);
    preferences.SetInt(StartsCountPref, _gameStartsCounter);
}

} // namespace Vorsa
