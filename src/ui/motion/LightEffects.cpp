/*
 * Starts endless light animations when their components start: two kinds pulse the alpha through
 * the shared Pulse, and the third blinks by a sequence that starts itself anew.
 */
#include "ui/motion/LightEffects.h"

#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

namespace {

void Pulse(const Object& owner, Graphic& graphic, float dimmest, float seconds) {
    graphic.color.a = dimmest;
    // Yoyo runs the fade back and forth, so a full cycle lasts twice the given seconds.
    Tweens::Fade(graphic, 1, seconds).SetLoops(Tween::Forever, LoopType::Yoyo).OwnedBy(&owner);
}

} // namespace

void LaserController::OnStart() {
    PerRun<Screen>().targetFrameRate = 100;
    Pulse(*this, GetNode().Require<Graphic>(), 0.3f, _rate);
    if (_isFlashing) StartRoutine(Flicker());
}

Routine LaserController::Flicker() {
    auto& beam = GetNode().Require<Graphic>();
    for (bool on = true;; on = !on) {
        beam.SetEnabled(on);
        // Only the lit phase gets the long wait: the beam is on for 0.52 to 3.1 seconds and off
        // for 0.02 to 0.1. Switching the graphic leaves the alpha to the pulse.
        if (on) co_await Seconds(Random::Range(0.5f, 3.0f));
        co_await Seconds(Random::Range(0.02f, 0.1f));
    }
}

void LaserMaterialController::OnStart() {
    for (const Ref<Graphic>& flash : _material) Pulse(*this, *flash, 0.1f, _rate);
}

void LightWeaponsController::OnStart() {
    constexpr float FadeSeconds = 0.05f;
    Tweens::Sequence(*this)
        .AppendInterval(Random::Range(minRand, maxRand))
        .Append(Tweens::Fade(*_spriteRenderer, 0, FadeSeconds))
        .Append(Tweens::Fade(*_spriteRenderer, 1, FadeSeconds))
        .OnComplete([this] { OnStart(); });
}

} // namespace Vorsa
