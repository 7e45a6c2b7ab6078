/*
 * Builds the dialogs of a location and puts them on the screen. Each method instantiates a
 * template from the dialog source, fills it with the caller's data and handlers, and only then
 * shows it, so that a dialog has its contents before the player sees it. The two passive income
 * dialogs go through ShowDialogDelayed, the others through Open. What a press leads to is left to
 * the handlers that the caller passes in.
 */
#include "location/bonuses/BonusesDialog.h"
#include "location/buying/BuyWorkplaceDialog.h"
#include "location/hud/GetPassiveIncomeDialog.h"
#include "location/hud/NoMoneyDialog.h"
#include "location/managers/HireManagerDialog.h"
#include "location/managers/ManagersListDialog.h"
#include "location/managers/SellManagerDialog.h"
#include "location/stats/StatsDialog.h"
#include "location/upgrades/BuyUpgradesDialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

// The handler and the amount are judged apart: a handler changes the words of the positive button,
// while an amount above 0 brings up the offer. With an empty handler and 0 the result is a plain
// notice.
ThreeButtonDialog& VorsaDialogsContainer::ShowNoMoneyDialog(const std::string& titleKey, const std::string& messageKey,
                                                            Handler positiveHandler, double moneyAmount) {
    // NoMoneyDialog::OnCreated hides the offer, so it has to have run before SetAdsMoneyCount; the
    // other way round it would hide an offer just shown.
    auto& dialog = Create<NoMoneyDialog>(_dialogSource->GetNoMoneyDialogTemplate());
    // Tested before the handler is moved away below, since a moved-from std::function can no
    // longer be relied on to tell whether there was one.
    if (positiveHandler) dialog.AnnounceVideo();
    dialog.SetAdsMoneyCount(moneyAmount).SetTitle(titleKey).SetMessage(messageKey);
    return Open(
        dialog.SetNeutralEnabled(false).SetNegativeEnabled(true).AddPositiveHandler(std::move(positiveHandler)));
}

// Differs from ShowCityPassiveIncomeDialog only in the template, so a change to the set-up here
// usually belongs there too.
GetPassiveIncomeDialog& VorsaDialogsContainer::ShowGetPassiveIncomeDialog(int64_t duration, double moneyCount,
                                                                          CollectHandler onRegularCollectClicked,
                                                                          CollectHandler onX2CollectClicked) {
    auto& dialog = Create<GetPassiveIncomeDialog>(_dialogSource->GetGetPassiveIncomeDialogTemplate());
    dialog.Setup(duration, moneyCount, std::move(onRegularCollectClicked), std::move(onX2CollectClicked));
    ShowDialogDelayed(dialog);
    // The caller gets the dialog already set up, whether or not it has appeared yet.
    return dialog;
}

GetPassiveIncomeDialog& VorsaDialogsContainer::ShowCityPassiveIncomeDialog(int64_t duration, double moneyCount,
                                                                           CollectHandler onRegularCollectClicked,
                                                                           CollectHandler onX2CollectClicked) {
    auto& dialog = Create<GetPassiveIncomeDialog>(_dialogSource->GetCityPassiveIncomeDialogTemplate());
    dialog.Setup(duration, moneyCount, std::move(onRegularCollectClicked), std::move(onX2CollectClicked));
    ShowDialogDelayed(dialog);
    return dialog;
}

// The calls are chained into Open, so each setter has to return the BuyWorkplaceDialog itself for
// the result to fit the return type. The discount multiplier is handed on as it is; no price is
// worked out here.
BuyWorkplaceDialog& VorsaDialogsContainer::ShowOpenFloorDialog(const WorkplaceSetup& setup, int64_t number,
                                                               int skinNumber, bool forDiamonds,
                                                               double upgradeDiscountMult,
                                                               const WorkplacesPreviewSetup& workplacesPreviewSetup,
                                                               std::function<void(int)> onBuyClicked) {
    return Open(Create<BuyWorkplaceDialog>(_dialogSource->GetOpenFloorDialogTemplate())
                    .SetPreview(workplacesPreviewSetup, skinNumber)
                    .SetData(setup, number, forDiamonds, upgradeDiscountMult)
                    .SetBuyClickHandler(std::move(onBuyClicked)));
}

// Nothing is bought here: the chosen upgrade comes back to the caller through onBuyClicked as a
// CalculatedUpgradeInfo.
BuyUpgradesDialog& VorsaDialogsContainer::ShowBuyUpgradesDialog(
    WorkplaceController& workplaceController, const WorkplacesViewSetup& workplacesViewSetup,
    std::function<void(const CalculatedUpgradeInfo&)> onBuyClicked, double upgradeDiscountMult, bool inTutorialState) {
    auto& dialog = Create<BuyUpgradesDialog>(_dialogSource->GetBuyUpgradesDialogTemplate());
    dialog.Setup(workplaceController, workplacesViewSetup, upgradeDiscountMult, std::move(onBuyClicked),
                 inTutorialState);
    return Open(dialog);
}

// The dialog keeps plain pointers to locationData and callback, so both must outlive it. The
// location and the workplace are shared, and the dialog keeps them alive by itself.
ManagersListDialog& VorsaDialogsContainer::ShowManagersListDialog(const LocationData& locationData,
                                                                  std::shared_ptr<Location> location,
                                                                  std::shared_ptr<Workplace> workplace,
                                                                  IManagersListCallback& callback,
                                                                  Dialog::DialogHiddenHandler onDialogHidden) {
    auto& dialog = Create<ManagersListDialog>(_dialogSource->GetManagersListDialogTemplate());
    // Setup already fills the list, although the callback is not there yet. That works because the
    // rows and buttons look the callback up only when pressed, but it must be set before the
    // dialog opens to the player.
    dialog.Setup(locationData, std::move(location), std::move(workplace)).SetCallback(callback);
    // Added before Open, so that no hiding of the dialog can go unheard.
    dialog.AddHiddenHandler(this, std::move(onDialogHidden));
    return Open(dialog);
}

// The view set-up is read only during the call, and the keys are copied into the button's handler,
// so the caller's strings may go once this returns.
HireManagerDialog& VorsaDialogsContainer::ShowHireManagerDialog(const ManagersViewSetup& viewSetup,
                                                                ManagerViewType viewType, const std::string& nameKey,
                                                                const std::string& historyKey, double price,
                                                                HireHandler onHireClicked) {
    auto& dialog = Create<HireManagerDialog>(_dialogSource->GetHireManagerDialogTemplate());
    return Open(dialog.Setup(viewSetup, viewType, nameKey, historyKey, price, std::move(onHireClicked)));
}

SellManagerDialog& VorsaDialogsContainer::ShowSellManagerDialog(const ManagersViewSetup& viewSetup,
                                                                std::shared_ptr<Manager> manager, double price,
                                                                SellHandler onSellClicked) {
    // The price is the caller's; the dialog receives it together with a share in the manager's
    // ownership.
    auto& dialog = Create<SellManagerDialog>(_dialogSource->GetSellManagerDialogTemplate());
    return Open(dialog.Setup(viewSetup, std::move(manager), price, std::move(onSellClicked)));
}

StatsDialog& VorsaDialogsContainer::ShowStatsDialog(LocationController& locationController) {
    auto& dialog = Create<StatsDialog>(_dialogSource->GetStatsDialogTemplate());
    // Setup is a statement of its own and Open receives the dialog, so nothing here depends on
    // what Setup returns.
    dialog.Setup(locationController);
    return Open(dialog);
}

BonusesDialog& VorsaDialogsContainer::ShowBonusesDialogDialog(BonusesController& bonusesController) {
    auto& dialog = Create<BonusesDialog>(_dialogSource->GetBonusesDialogDialogTemplate());
    dialog.Setup(bonusesController);
    return Open(dialog);
}

} // namespace Vorsa
