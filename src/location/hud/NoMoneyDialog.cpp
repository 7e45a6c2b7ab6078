/*
 * Tells the player that something cannot be paid and, for money, offers a rewarded video. The
 * dialog starts without an offer, and SetAdsMoneyCount brings it up for a positive sum. A press
 * then plays the video, whose callback reports the advert and pays the money.
 */
#include "location/hud/NoMoneyDialog.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/adverts/AdsViewController.h"
#include "core/services/AnalyticsUtils.h"
#include "core/text/LargeNumber.h"
#include "economy/income/IncomeUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/widgets/ViewVideoButton.h"

namespace Vorsa {

namespace {

void GetMoneyByAds(const std::string& place) {
    AnalyticsUtils::SendAdsShown(place);
    // The sum is asked for when the video's callback runs, while the one on the dialog was asked
    // for when it opened.
    PlayerState::AppendMoneyCount(IncomeUtils::GetIncomeFromAds());
}

} // namespace

void NoMoneyDialog::OnCreated() {
    _moneyParent->SetActive(false);
    _adsImage->GetNode().SetActive(false);
}

NoMoneyDialog& NoMoneyDialog::SetAdsMoneyCount(double count) {
    if (count <= 0) {
        // With no video on offer the button must not wait for one, or a plain notice could not be
        // confirmed.
        _viewVideoButton->DeactivateRewardChecking();
        return *this;
    }
    _moneyParent->SetActive(true);
    _adsImage->GetNode().SetActive(true);
    _moneyText->SetText(LargeNumber::ToString(count));
    return *this;
}

void NoMoneyDialog::AnnounceVideo() {
    if (auto* caption = _positiveButton->GetNode().GetInChildren<LocalizedText>()) caption->SetText("Dialog_watch");
}

void NoMoneyDialog::OfferMoneyForVideo(std::string place) {
    const auto play = [place = std::move(place)] {
        // The place is copied once more, because the outer handler may be gone with its dialog
        // when the video ends.
        Context::AdsHelper().PlayRewardedVideo([place] { GetMoneyByAds(place); }, ADPlacement::additional_money);
    };
    VorsaDialogsContainer::Current().ShowNoMoneyDialog("no_money_title", "no_money_message", play,
                                                       IncomeUtils::GetIncomeFromAds());
}

void NoMoneyDialog::ReportNoDiamonds() {
    VorsaDialogsContainer::Current().ShowNoMoneyDialog("no_diamonds_title", "no_diamonds_message", {}, 0);
}

} // namespace Vorsa
