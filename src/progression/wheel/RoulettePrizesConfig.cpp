/*
 * Picks a slot by weight, adding weights up until they pass the roll's share of their sum.
 */
#include "progression/wheel/RoulettePrizesConfig.h"

namespace Vorsa {

std::optional<size_t> RoulettePrizesConfig::SlotAt(float roll) const {
    float sum = 0;
    for (const RoulettePrize& prize : RoulettePrizes) sum += prize.DropChance;

    std::optional<size_t> lastPossible;
    float total = 0;
    for (size_t slot = 0; slot < RoulettePrizes.size(); ++slot) {
        total += RoulettePrizes[slot].DropChance;
        if (sum * roll < total) return slot;
        if (RoulettePrizes[slot].DropChance > 0) lastPossible = slot;
    }
    // Weights 1 and 3 with roll 1 give 4 < 4, so the fallback answers.
    return lastPossible;
}

} // namespace Vorsa
