/*
 * Scrolls a layer by its current speed times the frame's time, while tweens change that speed: it
 * rises from zero to the base speed over 4 seconds at the start.
 */
#include "minigames/hunt/ParallacsSpeedController.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {
namespace {

constexpr float StartSeconds = 4;
constexpr float SpeedUpSeconds = 2;
constexpr float SpeedUpFactor = 1.5f;

} // namespace

void ParallacsSpeedController::OnStart() { Accelerate(_speed, StartSeconds); }

void ParallacsSpeedController::OnLateFrame() {
    GetNode().SetAt(GetNode().At() - glm::vec2(_moveSpeed * Time::Delta(), 0));
}

void ParallacsSpeedController::SpeedUp(bool fast) {
    // Falling back to the base first keeps repeated calls from adding up: with a base of 2, a
    // layer at 3 drops to 2 and gets 3 again.
    _moveSpeed = std::min(_moveSpeed, _speed);
    if (fast)
        _moveSpeed *= SpeedUpFactor;
    else
        Accelerate(_moveSpeed * SpeedUpFactor, SpeedUpSeconds);
}

void ParallacsSpeedController::ResetSpeed() {
    // A tween still running would overwrite the base speed set next.
    Tweens::Kill(*this);
    _moveSpeed = _speed;
}

void ParallacsSpeedController::Accelerate(float speed, float seconds) {
    Tweens::Number(*this, _moveSpeed, speed, seconds, [this](float value) { _moveSpeed = value; });
}

} // namespace Vorsa
