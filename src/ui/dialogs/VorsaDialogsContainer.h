#pragma once

#include "ui/dialogs/DialogSource.h"
#include "ui/dialogs/DialogsContainer.h"

#include <memory>

namespace Vorsa {

// Settings
class ResolveSavesDialog;

// Locations
class BonusesController;
class BonusesDialog;
class BuyUpgradesDialog;
class BuyWorkplaceDialog;
class GetPassiveIncomeDialog;
class HireManagerDialog;
class IManagersListCallback;
class LocationController;
class ManagersListDialog;
class ManagersViewSetup;
class SellManagerDialog;
class StatsDialog;
class WorkplaceController;
enum class ManagerViewType;
struct CalculatedUpgradeInfo;
struct Location;
struct LocationData;
struct Manager;
struct Workplace;
struct WorkplaceSetup;
struct WorkplacesPreviewSetup;
struct WorkplacesViewSetup;

// Prizes, chests, tasks and shops
class ChectsDialog;
class GetPrizeDialog;
class OpenChestDialog;
class ShopDialog;
class TasksListDialog;
enum class ChestType;
struct PrizeItem;

// The hunt for wanted persons
class WantedDescriptionDialog;
class WantedPersonsListDialog;
struct WantedPerson;

/// The catalogue of the game's dialogs: each opener copies a template, sets the copy up and shows it. The openers of
/// a later folder are defined there, in a file named `...Openers.cpp`.
class VorsaDialogsContainer : public DialogsContainer {
public:
    /// The catalogue of the current scene; a scene without one is an error.
    static VorsaDialogsContainer& Current();

    /// Shows a dialog that is already set up, at the end of this frame or later, once no other dialog and no card
    /// is on the screen: the way for what opens by itself. Until then the dialog is off.
    void ShowDialogDelayed(Dialog& dialog);

    // Questions and settings
    /// Shown once the screen is free; see `ShowDialogDelayed`.
    ThreeButtonDialog& ShowRateGameDialog(const std::string& titleKey, const std::string& messageKey,
                                          Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowSelectLanguageDialog(Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowPlotChoiceDialog(Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowViewVideoDialog(const std::string& titleKey, const std::string& messageKey,
                                           Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowViewVideoDialog(const std::string& titleKey, TextArguments titleArgs,
                                           const std::string& messageKey, TextArguments messageArgs,
                                           Handler positiveHandler);
    void ShowSettingsDialog();
    void ShowAchievementsDialog();
    void ShowLeaderboardsDialog();
    ResolveSavesDialog& ShowResolveSavesDialog(double moneyCount, int64_t diamondsCount, int64_t serverTime);

    // Locations
    using CollectHandler = std::function<void(GetPassiveIncomeDialog&, int64_t duration, double money)>;
    using HireHandler = std::function<void(HireManagerDialog&, ManagerViewType, const std::string& nameKey,
                                           const std::string& historyKey, double price)>;
    using SellHandler = std::function<void(SellManagerDialog&, std::shared_ptr<Manager>, double price)>;

    /// With a handler the positive button announces a video; an amount above 0 is shown as its pay.
    ThreeButtonDialog& ShowNoMoneyDialog(const std::string& titleKey, const std::string& messageKey,
                                         Handler positiveHandler, double moneyAmount);
    /// This and the next are shown once the screen is free; see `ShowDialogDelayed`.
    GetPassiveIncomeDialog& ShowGetPassiveIncomeDialog(int64_t duration, double moneyCount,
                                                       CollectHandler onRegularCollectClicked,
                                                       CollectHandler onX2CollectClicked);
    GetPassiveIncomeDialog& ShowCityPassiveIncomeDialog(int64_t duration, double moneyCount,
                                                        CollectHandler onRegularCollectClicked,
                                                        CollectHandler onX2CollectClicked);
    BuyWorkplaceDialog& ShowOpenFloorDialog(const WorkplaceSetup& setup, int64_t number, int skinNumber,
                                            bool forDiamonds, double upgradeDiscountMult,
                                            const WorkplacesPreviewSetup& workplacesPreviewSetup,
                                            std::function<void(int)> onBuyClicked);
    BuyUpgradesDialog& ShowBuyUpgradesDialog(WorkplaceController& workplaceController,
                                             const WorkplacesViewSetup& workplacesViewSetup,
                                             std::function<void(const CalculatedUpgradeInfo&)> onBuyClicked,
                                             double upgradeDiscountMult, bool inTutorialState);
    ManagersListDialog& ShowManagersListDialog(const LocationData& locationData, std::shared_ptr<Location> location,
                                               std::shared_ptr<Workplace> workplace, IManagersListCallback& callback,
                                               Dialog::DialogHiddenHandler onDialogHidden);
    HireManagerDialog& ShowHireManagerDialog(const ManagersViewSetup& viewSetup, ManagerViewType viewType,
                                             const std::string& nameKey, const std::string& historyKey, double price,
                                             HireHandler onHireClicked);
    SellManagerDialog& ShowSellManagerDialog(const ManagersViewSetup& viewSetup, std::shared_ptr<Manager> manager,
                                             double price, SellHandler onSellClicked);
    StatsDialog& ShowStatsDialog(LocationController& locationController);
    BonusesDialog& ShowBonusesDialogDialog(BonusesController& bonusesController);

    // Prizes, chests, tasks and shops
    /// The dialog keeps the texts of its template, whatever the keys say. `needHideDialog` first closes every dialog
    /// that holds no reward of its own. An empty prize is an error.
    GetPrizeDialog& ShowGetPrizeDialog(const std::string& titleKey, const std::string& buttonKey,
                                       const PrizeItem& prizeItem, Handler onCollect, bool needHideDialog);
    /// Opens one of the player's chests; null when there is none of that type.
    OpenChestDialog* ShowOpenChestDialog(ChestType chestType);
    ChectsDialog& ShowChestsListDialog();
    void ShowLaboratoryDialog();
    void ShowDailyPrizesDialog();
    /// The same dialog, offered by itself: shown once the screen is free; see `ShowDialogDelayed`.
    void OfferDailyPrizesDialog();
    TasksListDialog& ShowTasksListDialog(Dialog::DialogHiddenHandler hiddenHandler);
    void ShowRouletteDialog();
    ShopDialog& ShowShopDialog();
    void ShowBankExchangeDialog();

    // The hunt for wanted persons
    /// Without a handler the list leads to the hunt's scene.
    WantedPersonsListDialog&
    ShowWantedPersonsListDialog(std::function<void(std::shared_ptr<WantedPerson>)> onNewOperationStarted = {});
    WantedDescriptionDialog& ShowWantedDescriptionDialog(const WantedPerson& wantedPerson, Handler onConfirm);

private:
    Routine WaitAndShow(Ref<Dialog> dialog);

    Ref<DialogSource> _dialogSource;
    BOOST_DESCRIBE_CLASS(VorsaDialogsContainer, (DialogsContainer), (), (), (_dialogSource))
};

} // namespace Vorsa
