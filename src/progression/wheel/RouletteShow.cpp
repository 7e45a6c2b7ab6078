/*
 * Animates the wheel's surroundings from the reel's angle, which it reads but never sets.
 * BeginSpin speeds up the lights and arms the pointer; Celebrate undoes both and shows the win
 * card if there is a prize. The late frame update moves the lights and flicks the pointer whenever
 * the reel has passed on to a higher slot.
 */
#include "progression/wheel/RouletteShow.h"

#include "core/Context.h"
#include "core/text/LargeNumber.h"
#include "engine/figure/Animator.h"
#include "engine/math/Affine.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "progression/prizes/RewardEffects.h"
#include "progression/wheel/RouletteItemView.h"
#include "progression/wheel/RoulettePrizesConfig.h"
#include "ui/localization/LocaleHelper.h"

#include <cmath>

namespace Vorsa {
namespace {

constexpr int BulbsCount = 20;
/// One bulb in so many leads the chase.
constexpr float ChaseLength = 5;
constexpr float IdleBulbsPerSecond = 5;
constexpr float SpinBulbsPerSecond = 28;
constexpr float FlickDegrees = -24;

} // namespace

void RouletteShow::OnStart() {
    for (int i = 0; i < BulbsCount; ++i) {
        // The half step puts the top between two bulbs: they stand at -9, -27, -45 degrees and so
        // on.
        const float degrees = -360 * (static_cast<float>(i) + 0.5f) / BulbsCount;
        _bulb.Instantiate(_lights.Get()).SetAt(Affine::From({0, 0}, degrees) * glm::vec2(0, _lightsRadius));
    }
    _winCard->Require<Animator>().Completed.Add(this, [this](std::string_view) { _winCard->SetActive(false); });
}

void RouletteShow::OnLateFrame() {
    RunLights();
    const auto slot = static_cast<int>(std::lround(_reel->Rotation() / RoulettePrizesConfig::SlotDegrees));
    // Rounding changes halfway between slots: 53 degrees is slot 1, 55 is slot 2. The exchange
    // records every change, while the comparison ignores the drop when RotateReel takes off whole
    // turns.
    if (std::exchange(_slotAtPointer, slot) < slot && _spinning) FlickPointer();
}

void RouletteShow::RunLights() {
    _chase = std::fmod(_chase + Time::Delta() * (_spinning ? SpinBulbsPerSecond : IdleBulbsPerSecond), ChaseLength);
    // Starting at the bulb count keeps the value positive down to the last bulb. With _chase at 0,
    // bulbs 0 and 5 have alpha 1, and bulbs 4, 3, 2 and 1 fade through 0.8, 0.6, 0.4 and 0.2.
    float bulbsBehind = _chase + BulbsCount;
    for (const auto& bulb : _lights->Children())
        bulb->Require<Image>().color.a = 1 - std::fmod(bulbsBehind--, ChaseLength) / ChaseLength;
}

void RouletteShow::FlickPointer() {
    RewardEffects::PlaySound("wheel_tick");
    // Ends the swing of the previous flick, which would otherwise go on turning the pointer
    // against the new one.
    Tweens::Kill(*_pointer);
    _pointer->SetRotation(FlickDegrees);
    Tweens::Rotate(*_pointer, 0, 0.5f).SetEase(Ease::OutElastic);
}

void RouletteShow::BeginSpin() {
    _spinning = true;
    _winCard->SetActive(false);
}

void RouletteShow::Celebrate(const RoulettePrize& prize, double money) {
    _spinning = false;
    RewardEffects::PlaySound("wheel_stop");
    if (prize.PrizeType == RoulettePrizeType::None) return;

    RewardEffects::PlaySound("fanfare");
    _winItem->SetupView(prize);
    _winAmount->SetText(money > 0 ? "+" + LargeNumber::ToString(money)
                                  : Context::LocaleHelper().GetText("RouletteDialog_bonus_won"));
    _winCard->SetActive(true);
}

} // namespace Vorsa
