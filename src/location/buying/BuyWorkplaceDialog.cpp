/*
 * Prices one floor, shows it in the dialog and decides on a click whether the purchase goes ahead.
 * SetPreview has to come before SetData, which builds the title from the stored preview setup.
 * SetData keeps its arguments, so that a discount change while the dialog is enabled can run it
 * again with the new multiplier. The price it works out is the one that CanPay, the label's colour
 * and the click all rely on.
 */
#include "location/buying/BuyWorkplaceDialog.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/balance/GameBalance.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/buying/WorkplacesPreviewSetup.h"
#include "location/hud/NoMoneyDialog.h"
#include "location/hud/PriceColor.h"
#include "story/pointers/TutorialArrow.h"
#include "story/tutorial/TutorialModule.h"

#include <cmath>

namespace Vorsa {

void BuyWorkplaceDialog::OnCreated() {
    _startColor = _priceText->color;
    _buyButton->Clicked.Add(this, &BuyWorkplaceDialog::OnPositiveClicked);
    _buyForDiamondsButton->Clicked.Add(this, &BuyWorkplaceDialog::OnPositiveClicked);
}

void BuyWorkplaceDialog::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &BuyWorkplaceDialog::UpdatePriceColor);
    // The discount can change before SetData has run, when there is no floor to price yet, hence
    // the null check.
    Messenger::AddListener(MessageKeys::UpgradeDiscountChanged, this, [this](const Bundle& bundle) {
        if (_workplaceSetup)
            SetData(*_workplaceSetup, _number, _forDiamonds, bundle.Get<double>(MessageKeys::UpgradeDiscountValue));
    });
}

void BuyWorkplaceDialog::OnDisabled() { Messenger::RemoveListeners(this); }

// Keeps a pointer to the setup, which must outlive its use here. A skin number outside the list
// makes `at` throw.
BuyWorkplaceDialog& BuyWorkplaceDialog::SetPreview(const WorkplacesPreviewSetup& previewSetup, int skinNumber) {
    _workplacesPreviewSetup = &previewSetup;
    _skinNumber = skinNumber;
    _previewImage->picture = previewSetup.WorkplacesPreview.at(static_cast<size_t>(skinNumber)).PreviewSkin;
    return *this;
}

BuyWorkplaceDialog& BuyWorkplaceDialog::SetData(const WorkplaceSetup& workplaceSetup, int64_t number, bool forDiamonds,
                                                double upgradeDiscountMult) {
    _workplaceSetup = &workplaceSetup;
    _number = number;
    _forDiamonds = forDiamonds;
    // Diamonds are paid whole, so the discounted price is cut down: 15 diamonds at 0.9 give 13.5,
    // and the price is 13. A money price keeps its fraction.
    _price = forDiamonds
                 ? std::trunc(static_cast<double>(GameBalance::GetWorkplacePriceDiamonds(workplaceSetup, number)) *
                              upgradeDiscountMult)
                 : GameBalance::GetWorkplacePrice(workplaceSetup, number) * upgradeDiscountMult;
    _buyButton->GetNode().SetActive(!forDiamonds);
    _buyForDiamondsButton->GetNode().SetActive(forDiamonds);
    (forDiamonds ? _priceDiamondsText : _priceText)->SetText(LargeNumber::ToString(_price));
    UpdatePriceColor();
    // CanPay reads `_price` and `_forDiamonds`, so this has to follow their assignment. The way
    // out is removed only when the player can afford the floor.
    if (number == 1 && !forDiamonds && CanPay() && !Context::TutorialModule().IsComplete()) {
        _tutorialArrow->SetupClickHand();
        _closeButton->GetNode().SetActive(false);
        DisableHideArea();
    }
    if (_workplacesPreviewSetup) _titleText->SetText(_workplacesPreviewSetup->PreviewTitle + "_title", {number});
    return *this;
}

BuyWorkplaceDialog& BuyWorkplaceDialog::SetBuyClickHandler(BuyClickHandler handler) {
    _onBuyClicked = std::move(handler);
    return *this;
}

// A balance equal to the price is enough.
bool BuyWorkplaceDialog::CanPay() const {
    return _price <=
           (_forDiamonds ? static_cast<double>(PlayerState::GetDiamondsCount()) : PlayerState::GetMoneyCount());
}

void BuyWorkplaceDialog::UpdatePriceColor() {
    ColorPrice(*(_forDiamonds ? _priceDiamondsText : _priceText), CanPay(), _startColor);
}

void BuyWorkplaceDialog::OnPositiveClicked() {
    // Read once, before the handler runs: the purchase may lower the balance, and a second check
    // could then report a lack of money after a successful purchase.
    const bool canPay = CanPay();
    if (canPay && _onBuyClicked) _onBuyClicked(_skinNumber);
    Hide();
    if (canPay) return;
    if (_forDiamonds)
        NoMoneyDialog::ReportNoDiamonds();
    else
        NoMoneyDialog::OfferMoneyForVideo("Buy workplace no money");
}

} // namespace Vorsa
