/*
 * Sells upgrades for a workplace and offers an advert when money is short. The dialog's choice and
 * the level granted for an advert both end in OnBuyUpgradeClicked, which changes the record first
 * and then brings the wallet, workers, view and listeners into line with it.
 */
#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/Now.h"
#include "economy/balance/GameBalance.h"
#include "economy/income/IncomeUtils.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "location/LocationController.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "location/workers/WorkerController.h"
#include "location/workplaces/WorkplaceController.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {
namespace {

constexpr char ADS_TIME_PREF[] = "upgrade_ads_time";

} // namespace

void WorkplaceController::SetupUpgradeView() {
    _upgradeView->Setup(_workplace, [this] { ShowUpgradesDialog(); });
}

void WorkplaceController::ShowUpgradesDialog(bool inTutorialState) {
    if (_dialogsContainer->HasActiveDialog()) return;
    // The instance is dereferenced unchecked, so a LocationController must exist by the time the
    // dialog is asked for.
    const LocationController& location = *LocationController::Instance();
    _dialogsContainer->ShowBuyUpgradesDialog(
        *this, location.GetWorkplacesViewSetup(),
        [this](const CalculatedUpgradeInfo& info) { OnBuyUpgradeClicked(info); }, location.CurrentUpgradeDiscountMult(),
        inTutorialState);
}

void WorkplaceController::OnBuyUpgradeClicked(CalculatedUpgradeInfo upgradeInfo) {
    if (upgradeInfo.Price > PlayerState::GetMoneyCount() && !CheckUpgradeByAds()) return ShowNoMoneyDialog();

    GameBalance::ApplyUpgradeInfo(*_workplaceSetup, _workplace, upgradeInfo);
    if (upgradeInfo.Price <= PlayerState::GetMoneyCount()) PlayerState::AppendMoneyCount(-upgradeInfo.Price);

    // The present workers are set up again to take in the upgraded record; new ones get it from
    // SpawnWorker. A bonus of 2 adds two workers, which start moving right away, but none where a
    // single worker serves every level.
    for (const auto& worker : _activeWorkers) worker->Setup(*_workplaceSetup, _workplace);
    for (int64_t i = 0; i < upgradeInfo.WorkersCountBonus && !HasSingleWorker(); ++i) SpawnWorker().MakeMove(false);
    SetupUpgradeView();

    AnalyticsUtils::SendWorkplaceUpgradePurchased(_workplace->LocationType, *_workplace, upgradeInfo.LevelsCount,
                                                  upgradeInfo.Price);
    // Broadcast last, so that listeners find the record, the wallet and the workers already up to
    // date.
    Messenger::Broadcast(
        MessageKeys::UpgradePurchased,
        Bundle().Set(MessageKeys::WorkplaceValue, _workplace).Set(MessageKeys::UpgradeInfoValue, upgradeInfo));
}

void WorkplaceController::GrantLevelByAds() {
    CalculatedUpgradeInfo level = GameBalance::GetCalculatedUpgradeInfo(*_workplaceSetup, *_workplace, 1);
    // A price of 0 passes the wallet check and makes the later charge subtract nothing.
    level.Price = 0;
    OnBuyUpgradeClicked(level);
}

bool WorkplaceController::CheckUpgradeByAds() { return Context::DataHelper().GetLong(ADS_TIME_PREF) < UtcNow(); }

// The advert only adds money to the wallet. The purchase that failed is not repeated, so the
// player has to ask for it again.
void WorkplaceController::ShowNoMoneyDialog() const {
    _dialogsContainer->ShowNoMoneyDialog(
        "no_money_title", "no_money_message", [] { Context::AdsHelper().PlayVideo(GetMoneyByAds); }, 0);
}

void WorkplaceController::GetMoneyByAds() {
    AnalyticsUtils::SendAdsShown("Location no money");
    PlayerState::AppendMoneyCount(IncomeUtils::GetIncomeFromAds());
}

} // namespace Vorsa
