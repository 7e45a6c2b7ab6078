/*
 * Lets the player pick an amount of diamonds and trades it for money after a confirmation. The
 * opening amount and every step go through Choose, which limits the amount and refreshes both
 * labels along with the stored money value. The confirmation then works on copies of these two
 * values, so the trade matches what was shown.
 */
#include "progression/exchange/BankExchangeDialog.h"

#include "core/text/LargeNumber.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "progression/exchange/MoneyForDiamonds.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float StepShare = 0.05f;

} // namespace

void BankExchangeDialog::OnStart() {
    Dialog::OnStart();
    _lessButton->Clicked.Add(this, &BankExchangeDialog::Less);
    _moreButton->Clicked.Add(this, &BankExchangeDialog::More);
    _completeButton->Clicked.Add(this, &BankExchangeDialog::OnBuyClicked);
    // Opens with everything the player holds selected.
    Choose(PlayerState::GetDiamondsCount());
}

void BankExchangeDialog::Step(int direction) {
    // Holding 200 diamonds gives steps of 10. Holding 5 gives 0.25, and the minimum of 1 below
    // keeps the buttons working.
    const auto step = SaturateCast<int64_t>(static_cast<float>(PlayerState::GetDiamondsCount()) * StepShare);
    Choose(SaturatingAdd(_value, direction * std::max<int64_t>(step, 1)));
}

void BankExchangeDialog::Choose(int64_t diamonds) {
    // Taking the maximum with 0 last keeps the amount from going negative, whatever the balance
    // is.
    _value = std::max<int64_t>(std::min(diamonds, PlayerState::GetDiamondsCount()), 0);
    _diamondsValueText->SetText("-" + LargeNumber::ToString(static_cast<double>(_value)));
    UpdateMoneyValue(_value);
}

void BankExchangeDialog::UpdateMoneyValue(int64_t diamonds) {
    _moneyValue = GameBalance::GetDiamondPrice(*_locationDataContainer) * static_cast<double>(diamonds);
    _moneyValueText->SetText("+" + LargeNumber::ToString(_moneyValue));
}

void BankExchangeDialog::OnBuyClicked() {
    // The dialog may be gone by the time the player confirms, so its reference is tested before it
    // is hidden.
    const auto exchange = [self = Ref(this), diamonds = _value, money = _moneyValue] {
        TradeDiamondsForMoney(diamonds, money, HardCurrencyChangeReason::bank_exchange);
        if (self) self->Hide();
    };
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("", {}, "bank_buy_money_message",
                                                          {_value, LargeNumber::ToString(_moneyValue)}, exchange, {});
}

} // namespace Vorsa
