/*
 * Adds the global capacity boost to the multipliers of the running bonuses and shows the sum with
 * a countdown. Setup supplies the controller and fills the strip for the first time; while the
 * component is enabled, two messages refresh it as well.
 */
#include "location/bonuses/ActiveBonusesMultiplier.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/bonuses/BonusesController.h"
#include "engine/render/Label.h"
#include "ui/counters/CountdownTimer.h"

namespace Vorsa {

void ActiveBonusesMultiplierView::UpdateView(int64_t multiplier) {
    _valueText->SetText("x" + std::to_string(multiplier));
}

void ActiveBonusesMultiplierView::UpdateTimer(const Bonus& bonus) {
    _timer->StartCountdown(bonus.StartTime, bonus.Duration);
}

void ActiveBonusesMultiplier::Setup(BonusesController& controller) {
    _bonusesController = &controller;
    UpdateValues();
}

void ActiveBonusesMultiplier::OnEnabled() {
    for (const char* key : {MessageKeys::HelicopterStartActivity, MessageKeys::CapacityBoostRateChanged})
        Messenger::AddListener(key, this, &ActiveBonusesMultiplier::UpdateValues);
}

void ActiveBonusesMultiplier::OnDisabled() { Messenger::RemoveListeners(this); }

void ActiveBonusesMultiplier::UpdateValues() {
    // A message may arrive after OnEnabled but before Setup has supplied the controller.
    if (!_bonusesController) return;
    const int64_t boost =
        BonusesController::IsGlobalCapacityBoostActive() ? BonusesController::GetGlobalCapacityBoostValues().first : 0;
    // A boost of 2 and bonuses of 3 show "x5". Without a boost its share is 0, and a sum of 0
    // hides the strip before any timer is looked up.
    const int64_t multiplier = boost + _bonusesController->GetActiveBonusesMultipliers();
    _bonusView->GetNode().SetActive(multiplier != 0);
    if (multiplier == 0) return;
    _bonusView->UpdateView(multiplier);
    _bonusView->UpdateTimer(_bonusesController->FindMinTimer());
}

} // namespace Vorsa
