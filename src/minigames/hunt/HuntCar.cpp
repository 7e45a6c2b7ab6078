/*
 * Moves the hunt's car and runs its engine sound. Prepare takes a looping source and notes the
 * home position, on which the later calls rely. SetDriving starts or stops the loop through a
 * routine that plays the ignition first, and PullUp ends the drive with a closing sound. Driving
 * in and out are tweens that replace each other. The source may be missing, so its uses are
 * guarded.
 */
#include "minigames/hunt/HuntCar.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/render/Particles.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {
namespace {

constexpr float EngineVolume = 0.1f;
constexpr float EngineStartDelay = 0.5f;
constexpr float PitchStep = 1.15f;
constexpr float PitchSeconds = 5;
constexpr float AwayDistance = 2;
constexpr float DriveDistance = 12;
constexpr float DriveSeconds = 3;

AudioSource* PlayEngineSound(std::string_view name) {
    return Context::SoundPlayer().PlaySound(name, MasterMixerGroup::SFX, EngineVolume);
}

} // namespace

void HuntCar::Prepare() {
    _startCarPos = GetNode().LocalPosition();
    _engineLoopAudioSource = PlayEngineSound("engine_loop");
    if (_engineLoopAudioSource) _engineLoopAudioSource->loop = true;
}

// The loop flag marks the source as still held by this car. Exchanging it both tests and clears
// the mark, so a source that has lost its flag is not stopped.
void HuntCar::OnDestroyed() {
    // The source belongs to the sound player, which outlives the scene.
    if (_engineLoopAudioSource && std::exchange(_engineLoopAudioSource->loop, false)) _engineLoopAudioSource->Stop();
}

void HuntCar::SetDriving(bool driving) {
    SetRolling(driving);
    // Without this, an ignition still waiting could start the loop after the car has stopped.
    _engineStart.Stop();
    if (driving)
        _engineStart = StartRoutine(PlayLoopSound());
    else if (_engineLoopAudioSource)
        _engineLoopAudioSource->Stop();
}

void HuntCar::PullUp() {
    // The tween must end before the pitch is reset, or it would overwrite the 1.
    _pitchChange.Kill();
    if (_engineLoopAudioSource) _engineLoopAudioSource->pitch = 1;
    // The closing sound is heard only if the ignition had been played. The flag is set either way,
    // so later drives go straight to the loop.
    if (std::exchange(_startPlayed, true)) PlayEngineSound("engine_finish");
}

Routine HuntCar::PlayLoopSound() {
    if (!_startPlayed) {
        co_await Seconds(EngineStartDelay);
        if (const AudioSource* start = PlayEngineSound("engine_start")) co_await Seconds(start->ClipLength());
        // Set only after the waits, so a routine stopped during them plays the ignition again on
        // the next drive. Without a source for the clip it is set at once.
        _startPlayed = true;
    }
    if (_engineLoopAudioSource && _engineLoopAudioSource->loop) _engineLoopAudioSource->Play();
}

void HuntCar::CarSoundLoopPitchUp(bool fast) {
    if (!_engineLoopAudioSource) return;
    AudioSource* engine = _engineLoopAudioSource.Get();
    _pitchChange.Kill();
    if (fast) {
        // Steps multiply: from 1 the pitch goes to 1.15 and then to 1.3225.
        engine->pitch *= PitchStep;
        return;
    }
    _pitchChange = Tweens::Number(*this, engine->pitch, engine->pitch * PitchStep, PitchSeconds, [engine](float pitch) {
                       engine->pitch = pitch;
                   }).OwnedBy(engine);
}

void HuntCar::MoveInCar() {
    Node& car = GetNode();
    // A car at rest within 2 units of home stays there. One being tweened is brought in anew even
    // if it is near, since it may be on its way out.
    if (glm::distance(car.LocalPosition(), _startCarPos) <= AwayDistance && !Tweens::IsTweening(car)) return;
    Tweens::Kill(car);
    car.SetLocalPosition(_startCarPos - glm::vec2(DriveDistance, 0));
    SetRolling(true);
    PlayEngineSound("engine_start");
    Tweens::LocalMoveX(car, _startCarPos.x, DriveSeconds);
}

void HuntCar::MoveOutCar() {
    Node& car = GetNode();
    // Stops a drive that is still under way, so the car leaves from wherever it is.
    Tweens::Kill(car);
    SetRolling(true);
    Tweens::MoveX(car, car.Position().x + DriveDistance, DriveSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        SetRolling(false);
    });
}

void HuntCar::SetRolling(bool rolling) {
    _carAnimation->timeScale = rolling ? 1 : 0;
    if (rolling)
        _exhaust->Play();
    else
        _exhaust->Stop();
}

} // namespace Vorsa
