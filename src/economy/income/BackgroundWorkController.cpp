/*
 * Runs one repeating call from enabling to disabling, which announces an income of 0 and then the
 * time passed.
 */
#include "economy/income/BackgroundWorkController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/wallet/PlayerState.h"

namespace Vorsa {

namespace {

constexpr float PASSIVE_INCOME_INTERVAL_SEC = 5;

void Tick() {
    PlayerState::AppendMoneyCount(0);
    Messenger::Broadcast(MessageKeys::ActiveIncomeCollected, Bundle().Set(MessageKeys::ActiveIncomeValue, 0.0));
    Messenger::Broadcast(MessageKeys::ActiveTimePassed,
                         Bundle().Set(MessageKeys::DurationValue, double{PASSIVE_INCOME_INTERVAL_SEC}));
}

} // namespace

void BackgroundWorkController::OnEnabled() {
    // The first report also waits a full interval, so each one stands for time already played; a
    // part interval cut off by disabling goes unreported.
    InvokeRepeating(PASSIVE_INCOME_INTERVAL_SEC, PASSIVE_INCOME_INTERVAL_SEC, Tick);
}

void BackgroundWorkController::OnDisabled() { CancelInvokes(); }

} // namespace Vorsa
