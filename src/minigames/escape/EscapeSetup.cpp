/*
 * Draws an index by walking a random number down through the weights as percentages.
 */
#include "minigames/escape/EscapeSetup.h"

#include "engine/scene/Random.h"

#include <numeric>

namespace Vorsa {

size_t DrawByWeight(std::span<const float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    auto draw = static_cast<float>(Random::Range(0, 99));
    for (size_t i = 0; i < weights.size(); ++i) {
        const float percent = weights[i] / sum * 100;
        // Weights 1, 1, 2 give 25, 25 and 50 percent; a draw of 60 drops to 35, then 10, and picks
        // index 2.
        if (draw <= percent) return i;
        draw -= percent;
    }
    throw std::invalid_argument("the weights of a draw must not all be 0");
}

} // namespace Vorsa
