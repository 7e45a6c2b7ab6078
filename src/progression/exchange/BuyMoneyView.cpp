/*
 * Offers a fixed price in diamonds for an amount of money that is worked out once, in OnStart. A
 * press asks for confirmation, and the trade then uses the same price and amount that were shown.
 */
#include "progression/exchange/BuyMoneyView.h"

#include "core/text/LargeNumber.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "progression/exchange/MoneyForDiamonds.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocalizedText.h"
#include "ui/motion/IncomeMoneyEffectController.h"

namespace Vorsa {
namespace {

constexpr int64_t PricesPerHour = 60;
constexpr int BurstCoins = 50;
constexpr float BurstRadius = 400;

} // namespace

void BuyMoneyView::OnStart() {
    // An offer of 2 hours comes to 2 * 60 = 120 diamond prices.
    _moneyValue =
        GameBalance::GetDiamondPrice(*_locationDataContainer) * static_cast<double>(_activeIncomeHours * PricesPerHour);
    _countText->SetText(LargeNumber::ToString(_moneyValue));
    _priceText->SetExactText(std::to_string(_price));
    _buyButton->Clicked.Add(this, &BuyMoneyView::OnBuyClicked);
}

void BuyMoneyView::OnBuyClicked() const {
    // Captures the two values and not the view, so the trade does not depend on the view still
    // being there at confirmation.
    const auto buy = [price = _price, money = _moneyValue] {
        // A refused trade has already shown its own dialog, so coins fly only after a completed
        // one. They are decoration: without the controller the money is still paid.
        if (!TradeDiamondsForMoney(price, money, HardCurrencyChangeReason::buy_money)) return;
        if (auto* coins = Find<IncomeMoneyEffectController>()) coins->Show(BurstCoins, {0, 0}, BurstRadius, 1, true);
    };
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("PremPurchase_buy_money_title", {},
                                                          "PremPurchase_buy_money_message",
                                                          {LargeNumber::ToString(_moneyValue), _price}, buy, {});
}

} // namespace Vorsa
