/*
 * Flies one drone between random points of its box and turns taps into money. `Setup` arms the
 * drone and starts a chain in which a finished flight starts the next. A tap pays and broadcasts
 * first; then `Punch` breaks the chain and starts it anew, or `Explode` ends it and hides the
 * body. The node stays active after the blast, so the drone's owner has to switch it off and call
 * `Setup` before it can fly again.
 */
#include "location/sky/PoliceDrone.h"

#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/income/IncomeUtils.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/input/TapArea.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "location/sky/PoliceDronesSettings.h"
#include "ui/dialogs/DialogsContainer.h"

namespace Vorsa {

void PoliceDrone::OnCreated() {
    _settings = VorsaContext::SettingsHolder().PoliceDronesSettings.Get();
    // `Setup` adds its offset to this stored order, not to the current one, so offsets don't pile
    // up when the drone is used again.
    _baseOrder = GetNode().order.value_or(0);
    _lightAlpha = _light->color.a;
}

void PoliceDrone::OnEnabled() {
    if (auto* dialogs = Find<DialogsContainer>())
        dialogs->AddCountChangeListener(this, [this](int count) { OnActiveDialogsCountChanged(count); });
}

void PoliceDrone::OnDisabled() {
    if (auto* dialogs = Find<DialogsContainer>()) dialogs->RemoveCountChangeListener(this);
}

void PoliceDrone::Setup(const Rect& box, int sortingOffset) {
    _box = box;
    _isInteractable = _init = true;
    _currentTapsCount = 0;
    Tweens::Kill(GetNode());
    RevealDrone(true);
    GetNode().order = _baseOrder + sortingOffset;

    // The blink is tied to the light, not to the node, so it needs a kill of its own. The alpha is
    // put back first because the new fade swings between its starting value and
    // `DroneBlinkingAlpha`.
    Tweens::Kill(*_light);
    _light->color.a = _lightAlpha;
    Tweens::Fade(*_light, _settings->DroneBlinkingAlpha, _settings->DroneBlinkingDuration)
        .SetEase(_settings->DroneBlinkingEase)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    MoveDrone(0);
}

void PoliceDrone::MoveDrone(float delay) {
    const glm::vec2 target = GetRandomPositionInBounds();
    const float distance = glm::distance(GetNode().LocalPosition(), target);
    // The exchange clears the flag, so only the first flight after `Setup` uses the entry speed.
    // With the default settings 10 units take 10 / 5 = 2 s on entry and 0.5 + 10 / 1 = 10.5 s
    // later.
    const float seconds = std::exchange(_init, false)
                              ? distance / _settings->DroneInitialSpeed
                              : _settings->DroneMovingAdditiveTime + distance / _settings->DroneDefaultSpeed;
    _move = Tweens::LocalMove(GetNode(), target, seconds)
                .SetDelay(delay)
                .SetEase(_settings->DroneDefaultEase)
                .OnComplete([this] { MoveDrone(_settings->DroneAfkTime); });
}

glm::vec2 PoliceDrone::GetRandomPositionInBounds() const {
    return _box.At(glm::vec2{Random::Value(), Random::Value()});
}

void PoliceDrone::OnPointerDown(const Pointer&) {
    if (!_isInteractable) return;
    // The tap is counted before the comparison, so with 3 taps to destroy, the first two punch and
    // the third explodes.
    const bool isLethal = ++_currentTapsCount >= _settings->DroneTapsToDestroy;
    OnDroneDamaged(isLethal);
    isLethal ? Explode() : Punch();
}

void PoliceDrone::Punch() {
    Node& node = GetNode();
    const PoliceDronesSettings& settings = *_settings;
    const float seconds = settings.DronePunchDuration;
    // A flight or punch still running would pull at the same position, rotation and scale as the
    // new tweens.
    for (const Tween& tween : {_move, _tilt, _squash}) tween.Kill();

    const float angle = Random::Range(-1.0f, 1.0f) * settings.DronePunchRotationAngle;
    _tilt = Tweens::Sequence(node)
                .Append(Tweens::Rotate(node, angle, seconds).SetEase(settings.DronePunchRotationEase))
                .Append(Tweens::Rotate(node, 0, seconds).SetEase(settings.DronePunchRotationEase));
    // The knock starts from wherever the drone is and may carry it out of the box; the flight that
    // follows picks a target inside again.
    _move = Tweens::LocalMoveY(node, node.LocalPosition().y + settings.DronePunchMovementOffset, seconds)
                .SetEase(settings.DronePunchMovementEase)
                .OnComplete([this] { MoveDrone(0); });
    _squash = Tweens::Sequence(node)
                  .Append(Tweens::Scale(node, node.Scale() * settings.DronePunchScale, seconds)
                              .SetEase(settings.DronePunchScaleEase))
                  .Append(Tweens::Scale(node, 1, seconds).SetEase(settings.DronePunchScaleEase));
    Context::SoundPlayer().PlaySound(settings.DronePunchSfxName.name, MasterMixerGroup::SFX,
                                     settings.DronePunchSfxVolume);
}

void PoliceDrone::Explode() {
    Tweens::Kill(GetNode());
    Tweens::Kill(*_light);
    Context::SoundPlayer().PlaySound(_settings->DroneExplosionSfxName.name, MasterMixerGroup::SFX,
                                     _settings->DroneExplosionSfxVolume);
    // This also shuts the tap area, so the hidden drone can't be tapped and paid for while the
    // explosion plays.
    RevealDrone(false);
    for (Particles* particles : _explosionVFX->GetNode().GetAllInChildren<Particles>()) particles->Play();
}

void PoliceDrone::OnDroneDamaged(bool isLethal) {
    const double money =
        GiveMoneyToPlayer(isLethal ? _settings->IncomePerSecMultiplierKill : _settings->IncomePerSecMultiplierTap);
    _moneyVFX->bursts.at(0).cycles = isLethal ? _settings->MoneyVfxKillBurstCount : _settings->MoneyVfxTapBurstCount;
    _moneyVFX->Play();
    Messenger::Broadcast(
        isLethal ? MessageKeys::PoliceDroneDestroyed : MessageKeys::PoliceDroneDamaged,
        Bundle().Set(MessageKeys::PoliceDroneValue, Ref<PoliceDrone>(this)).Set(MessageKeys::MoneyChangeValue, money));
}

double PoliceDrone::GiveMoneyToPlayer(float incomeMultiplier) const {
    const double income =
        IncomeUtils::GetGlobalActiveIncomePerSecond(*VorsaContext::SettingsHolder().LocationDataContainer);
    // The minimum applies before the multiplier: with the default settings an income of 3 counts
    // as 10, and a tap worth 10 seconds pays 100.
    const double money = std::max(income, static_cast<double>(_settings->MinIncomeSize)) * incomeMultiplier;
    PlayerState::AppendMoneyCount(money);
    return money;
}

void PoliceDrone::RevealDrone(bool shown) {
    GetNode().Require<TapArea>().SetEnabled(shown);
    _droneBody->SetActive(shown);
}

} // namespace Vorsa
