/*
 * Starts one routine per cloud, which moves it right, waits as long as the move lasts, then does
 * the same to the left.
 */
#include "location/map/MotionsController.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

void MotionsController::OnStart() {
    // Slowness grows by 0.5 per cloud: index 2 gets 1 + 0.5 * 2 = 2, so its way right takes 50 to
    // 80 seconds.
    for (size_t index = 0; index < _clouds.size(); ++index)
        StartRoutine(Drift(_clouds[index], 1 + 0.5F * static_cast<float>(index)));
}

Routine MotionsController::Drift(Ref<Node> cloud, float slowness) {
    constexpr float Reach = 5;
    while (IsEnabled()) {
        const float right = Random::Range(25 * slowness, 40 * slowness);
        Tweens::LocalMoveX(*cloud, Reach, right);
        co_await Seconds(right);
        const float left = Random::Range(35 * slowness, 50 * slowness);
        Tweens::LocalMoveX(*cloud, -Reach, left);
        co_await Seconds(left);
    }
}

} // namespace Vorsa
