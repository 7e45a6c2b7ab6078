/*
 * Opens the dialogs for prizes, chests, tasks, the shop and the like. Each opener creates its
 * dialog from a template of the dialog source, gives it what it needs and only then passes it to
 * Open, or to ShowDialogDelayed for the daily prizes that are merely offered. The prize dialog can
 * first clear away the dialogs already shown, sparing those that hold a reward.
 */
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/prizes/PrizeType.h"
#include "location/hud/GetPassiveIncomeDialog.h"
#include "progression/chests/ChectsDialog.h"
#include "progression/chests/LaboratoryListDialog.h"
#include "progression/chests/OpenChestDialog.h"
#include "progression/daily/DailyPrizesDialog.h"
#include "progression/exchange/BankExchangeDialog.h"
#include "progression/prizes/GetPrizeDialog.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/shop/ShopDialog.h"
#include "progression/tasks/TasksListDialog.h"
#include "progression/wheel/RouletteDialog.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogSource.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <ranges>

namespace Vorsa {
namespace {

/// The dialogs that hold a reward of their own, which closing them would lose or put off.
bool OutlastsNewPrize(const Dialog& dialog) {
    return dialog.Get<GetPrizeDialog>() || dialog.Get<GetPassiveIncomeDialog>() || dialog.Get<DailyPrizesDialog>();
}

} // namespace

GetPrizeDialog& VorsaDialogsContainer::ShowGetPrizeDialog(const std::string& /*titleKey*/,
                                                          const std::string& /*buttonKey*/, const PrizeItem& prizeItem,
                                                          Handler onCollect, bool needHideDialog) {
    // Checked before anything is hidden or made: a prize dialog that was never set up could not be closed.
    if (prizeItem.GetType() == PrizeType::NONE) throw std::out_of_range("An empty prize cannot be shown");
    if (needHideDialog) {
        // The list is taken before the prize dialog is created, so the new dialog is not among
        // those hidden.
        const auto shown = Controller().GetDialogs();
        // Goes from the last dialog in the list to the first and skips empty entries. With a shop,
        // the daily prizes and a chest list shown in that order, the chest list is hidden, the
        // daily prizes stay and the shop is hidden.
        for (const auto& other : shown | std::views::reverse)
            if (other && !OutlastsNewPrize(*other)) other->Hide();
    }
    auto& dialog = Create<GetPrizeDialog>(_dialogSource->GetGetPrizeDialogTemplate());
    dialog.Setup(prizeItem, std::move(onCollect));
    return Open(dialog);
}

// Returns null when the player has no chest of this type, so callers must check the result. The
// count is tested before anything is created, which leaves no unopened dialog behind.
OpenChestDialog* VorsaDialogsContainer::ShowOpenChestDialog(ChestType chestType) {
    if (ChestUtils::GetChestsCount(chestType) <= 0) return nullptr;
    auto& dialog = Create<OpenChestDialog>(_dialogSource->GetOpenChestDialogTemplate());
    dialog.OpenChest(chestType);
    return &Open(dialog);
}

ChectsDialog& VorsaDialogsContainer::ShowChestsListDialog() {
    return Open(Create<ChectsDialog>(_dialogSource->GetChestsListDialogTemplate()));
}

void VorsaDialogsContainer::ShowLaboratoryDialog() {
    Open(Create<LaboratoryListDialog>(_dialogSource->GetPremiumFloorsLaboratoryDialogTemplate()));
}

void VorsaDialogsContainer::ShowDailyPrizesDialog() {
    Open(Create<DailyPrizesDialog>(_dialogSource->GetDailyPrizesDialogTemplate()));
}

// Differs from ShowDailyPrizesDialog only in the last step: the dialog goes to ShowDialogDelayed
// instead of Open.
void VorsaDialogsContainer::OfferDailyPrizesDialog() {
    ShowDialogDelayed(Create<DailyPrizesDialog>(_dialogSource->GetDailyPrizesDialogTemplate()));
}

TasksListDialog& VorsaDialogsContainer::ShowTasksListDialog(Dialog::DialogHiddenHandler hiddenHandler) {
    auto& dialog = Create<TasksListDialog>(_dialogSource->GetTasksListDialogTemplate());
    // Added before the dialog opens, so that the handler is in place whenever it is hidden.
    dialog.AddHiddenHandler(this, std::move(hiddenHandler));
    return Open(dialog);
}

void VorsaDialogsContainer::ShowRouletteDialog() {
    Open(Create<RouletteDialog>(_dialogSource->GetRouletteDialogTemplate()));
}

ShopDialog& VorsaDialogsContainer::ShowShopDialog() {
    return Open(Create<ShopDialog>(_dialogSource->GetShopDialogTemplate()));
}

void VorsaDialogsContainer::ShowBankExchangeDialog() {
    Open(Create<BankExchangeDialog>(_dialogSource->GetBankExchangeDialogTemplate()));
}

} // namespace Vorsa
