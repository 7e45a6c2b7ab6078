/*
 * Carries out the trade behind both money offers. The balance is checked before anything changes,
 * so a refusal leaves both currencies untouched.
 */
#include "progression/exchange/MoneyForDiamonds.h"

#include "economy/wallet/PlayerState.h"
#include "location/hud/NoMoneyDialog.h"
#include "progression/prizes/RewardEffects.h"

namespace Vorsa {

bool TradeDiamondsForMoney(int64_t diamonds, double money, std::string_view reason) {
    constexpr float MoneyCounterDelay = 1.5f;
    // Holding exactly the price is enough: 50 diamonds against a price of 50 pass and leave 0.
    if (PlayerState::GetDiamondsCount() < diamonds) {
        NoMoneyDialog::ReportNoDiamonds();
        return false;
    }
    PlayerState::AppendMoneyCount(money, MoneyCounterDelay);
    PlayerState::AppendDiamondsCount(-diamonds, HardCurrencyChangeValueType::BUY, reason);
    RewardEffects::PlaySound("passive_income");
    return true;
}

} // namespace Vorsa
