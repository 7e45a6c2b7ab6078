/*
 * Shows the sum of the running bonuses and the global boost on a badge, with a countdown to the
 * first end, or hides the badge's parts when neither runs.
 */
#include "location/bonuses/BonusView.h"

#include "core/text/TextPattern.h"
#include "economy/bonuses/BonusesController.h"
#include "engine/render/Label.h"
#include "ui/counters/CountdownTimer.h"

#include <cmath>

namespace Vorsa {

void BonusView::UpdateView(const BonusesController* controller) {
    // Without a controller both flags are false, so the code below the return can rely on having
    // one.
    const bool boosted = controller && BonusesController::IsGlobalCapacityBoostActive();
    const bool shown = boosted || (controller && !controller->ActiveBonuses().empty());
    for (Node* part : {&*_bonusRenderer, &_ratioText->GetNode(), &_timer->GetNode()}) part->SetActive(shown);
    if (!shown) return;

    // Each product loses its fraction before it is added: bonuses of 1.5 and 2.5 count as 1 and 2,
    // so with a boost of 2 the badge shows 5.
    double total = boosted ? BonusesController::GetGlobalCapacityBoostValues().first : 0;
    for (const auto& bonus : controller->ActiveBonuses())
        total += std::trunc(bonus->SpeedRatio * static_cast<float>(bonus->CapacityRatio));
    _ratioText->SetText(FillPattern("x{0: #.#}", {total}));
    const Bonus first = controller->FindMinTimer();
    _timer->StartCountdown(first.StartTime, first.Duration);
}

} // namespace Vorsa
