/*
 * Keeps the counters in step with the wallet and the income. Enabling subscribes to the messages
 * and sets the counters without animation; from then on money and diamonds move by the change in
 * each message, while the income is worked out anew. Disabling drops the listeners and the changes
 * still waiting.
 */
#include "location/hud/ResourcePanel.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/income/IncomeUtils.h"
#include "economy/wallet/PlayerState.h"
#include "ui/counters/CounterText.h"

namespace Vorsa {

void ResourcePanel::OnCreated() {
    if (_incomeText) _incomeText->SetCustomFormatter("LocationInterface_income_format", LargeNumber::ToString);
    _moneyText->SetCustomFormatter(LargeNumber::ToString);
    _diamondsText->SetCustomFormatter([](int64_t count) { return LargeNumber::ToString(static_cast<double>(count)); });
}

void ResourcePanel::OnEnabled() {
    for (const char* key : {MessageKeys::CapacityBoostRateChanged, MessageKeys::RobberyPurchased,
                            MessageKeys::UpgradePurchased, MessageKeys::ManagerChanged, MessageKeys::BonusUsed})
        Messenger::AddListener(key, this, &ResourcePanel::OnIncomeChanged);
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &ResourcePanel::OnMoneyChanged);
    Messenger::AddListener(MessageKeys::DiamondsUpdated, this, &ResourcePanel::OnDiamondsChanged);

    UpdateIncomeValue(false);
    _moneyText->SetTargetValue(PlayerState::GetMoneyCount(), false);
    _diamondsText->SetTargetValue(PlayerState::GetDiamondsCount(), false);
}

void ResourcePanel::OnDisabled() {
    Messenger::RemoveListeners(this);
    // A change left waiting could land after the next enabling, on a balance that already holds
    // it: 150 with a late +50 would read 200.
    CancelInvokes();
}

void ResourcePanel::UpdateIncomeValue(bool animated) {
    if (_incomeText)
        _incomeText->SetTargetValue(IncomeUtils::GetGlobalActiveIncomePerSecond(*_locationDataContainer), animated);
}

void ResourcePanel::OnMoneyChanged(const Bundle& bundle) {
    // Read now and captured by value, since the bundle is only a reference and may be gone when
    // the delay ends.
    const auto change = bundle.Get<double>(MessageKeys::MoneyChangeValue);
    AfterDelay(bundle, [this, change] { _moneyText->ChangeTargetValue(change, true); });
}

void ResourcePanel::OnDiamondsChanged(const Bundle& bundle) {
    const auto change = bundle.Get<int64_t>(MessageKeys::DiamondsChangeValue);
    AfterDelay(bundle, [this, change] { _diamondsText->ChangeTargetValue(change, true); });
}

void ResourcePanel::AfterDelay(const Bundle& bundle, std::function<void()> change) {
    const auto delay = bundle.Get<float>(MessageKeys::ValueUpdateDelay);
    // A delay of 0.5 waits, 0 applies the change at once, and -1 matches neither branch, so the
    // counter keeps its value.
    if (delay > 0)
        Invoke(delay, std::move(change));
    else if (delay == 0)
        change();
}

} // namespace Vorsa
