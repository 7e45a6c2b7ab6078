/*
 * Opens a prize dialog for each surprise pack that is owned and still due today. The check runs at
 * start and again when a purchase completes while the component is enabled, so a pack bought
 * during play can pay at once. Collecting writes the mark through the callback; opening the dialog
 * does not.
 */
#include "progression/daily/DailySurpriseController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/packs/PremPurchaseType.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "engine/scene/Find.h"
#include "progression/daily/DailySurpriseUtils.h"
#include "progression/prizes/GetPrizeDialog.h"
#include "progression/prizes/PrizeItem.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void DailySurpriseController::OnEnabled() {
    Messenger::AddListener(MessageKeys::PremPurchaseCompleted, this, &DailySurpriseController::GiveSurprises);
}

void DailySurpriseController::OnDisabled() { Messenger::RemoveListeners(this); }

void DailySurpriseController::GiveSurprises() {
    using namespace DailySurpriseUtils;
    auto* dialogs = Find<VorsaDialogsContainer>();
    // With no container to show a dialog, nothing is marked either, so the surprises stay due for
    // the next check.
    if (!dialogs) return;

    if (!_regularDialog && PremPurchaseUtils::IsPurchased(PremPurchaseType::DAILY_SURPRISE) && HasRegularSurprise())
        _regularDialog = &dialogs->ShowGetPrizeDialog("PremDelivery_regular_dialog_title", "ok",
                                                      PrizeItem::OfDiamonds(REGULAR_SURPRISE_DIAMONDS_COUNT),
                                                      OnRegularSurpriseCollected, true);
    // Checked apart from the regular one, so an owner of both packs can get two dialogs from one
    // call.
    if (!_specialDialog && PremPurchaseUtils::IsPurchased(PremPurchaseType::SPECIAL_DAILY_SURPRISE) &&
        HasSpecialSurprise())
        _specialDialog = &dialogs->ShowGetPrizeDialog("PremDelivery_special_dialog_title", "ok",
                                                      PrizeItem::OfDiamonds(SPECIAL_SURPRISE_DIAMONDS_COUNT),
                                                      OnSpecialSurpriseCollected, true);
}

} // namespace Vorsa
