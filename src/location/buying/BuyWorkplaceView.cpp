/*
 * Ties the swipe handle to the purchase handlers and keeps the price labels and the lock in step
 * with the wallet. SetPrices stores the prices, and CheckPrice compares them with the balances,
 * both then and after each money or diamonds message. A choice on the handle ends in one of three
 * methods, which run the stored handler or, when the balance is short, turn to NoMoneyDialog.
 */
#include "location/buying/BuyWorkplaceView.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "location/buying/SwipeOptionButton.h"
#include "location/hud/NoMoneyDialog.h"
#include "location/hud/PriceColor.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {

// CheckPrice recolours both labels, so their own colours must be read before its first run.
void BuyWorkplaceView::OnLoaded() {
    _moneyColor = _moneyPriceText->color;
    _diamondsColor = _diamondsPriceText->color;
}

void BuyWorkplaceView::OnCreated() {
    Context::TutorialModule().InjectBuyWorkplaceComponent(this);
    // The order is left, right, middle.
    _buyWorkplaceButton->Setup([this] { ShowBuyWorkplaceDialog(); }, [this] { ShowBuyWorkplaceForDiamondsDialog(); },
                               [this] { BuyByAds(); });
}

void BuyWorkplaceView::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &BuyWorkplaceView::CheckPrice);
    Messenger::AddListener(MessageKeys::DiamondsUpdated, this, &BuyWorkplaceView::CheckPrice);
    Messenger::AddListener(MessageKeys::UpgradeDiscountChanged, this, [this](const Bundle& bundle) {
        // Only kept for the colouring in CheckPrice; the prices themselves arrive discounted
        // through SetPrices.
        _upgradeDiscountMult = bundle.Get<double>(MessageKeys::UpgradeDiscountValue);
    });
}

void BuyWorkplaceView::OnDisabled() { Messenger::RemoveListeners(this); }

void BuyWorkplaceView::SetPrices(double moneyPrice, int64_t diamondsPrice) {
    _moneyPrice = moneyPrice;
    _diamondsPrice = diamondsPrice;
    _moneyPriceText->SetText(LargeNumber::ToString(moneyPrice));
    _diamondsPriceText->SetText(LargeNumber::ToString(static_cast<double>(diamondsPrice)));
    CheckPrice();
}

void BuyWorkplaceView::CheckPrice() {
    const bool forMoney = PlayerState::GetMoneyCount() >= _moneyPrice;
    const bool forDiamonds = PlayerState::GetDiamondsCount() >= _diamondsPrice;
    // This follows money alone, while the lock opens for either currency or for the ad option.
    // With 50 money against a price of 100, and 5 diamonds against 5, this node is off but the
    // lock is open.
    _affordable->SetActive(forMoney);
    ColorPrice(*_moneyPriceText, forMoney, _moneyColor, _upgradeDiscountMult);
    ColorPrice(*_diamondsPriceText, forDiamonds, _diamondsColor, _upgradeDiscountMult);
    _lockImage->picture =
        forMoney || forDiamonds || _buyWorkplaceButton->AdOptionAvailable() ? _openSprite : _closedSprite;
}

// Compares the balance again at the moment of the call, so the handler runs only if the money is
// there.
void BuyWorkplaceView::ShowBuyWorkplaceDialog() {
    if (PlayerState::GetMoneyCount() < _moneyPrice)
        NoMoneyDialog::OfferMoneyForVideo("Buy workplace no money");
    else if (_onBuyForMoneyClicked)
        _onBuyForMoneyClicked();
}

void BuyWorkplaceView::ShowBuyWorkplaceForDiamondsDialog() {
    if (PlayerState::GetDiamondsCount() < _diamondsPrice)
        NoMoneyDialog::ReportNoDiamonds();
    else if (_onBuyForDiamondsClicked)
        _onBuyForDiamondsClicked();
}

// No balance is involved, so nothing is compared here.
void BuyWorkplaceView::BuyByAds() {
    if (_onBuyForAdsClicked) _onBuyForAdsClicked();
}

void BuyWorkplaceView::EnablePointer(TUTOR_NAME_ID id) {
    _helpPointer.Instantiate<CustomPointer>(&GetNode()).Setup(id);
}

} // namespace Vorsa
