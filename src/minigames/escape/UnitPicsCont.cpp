/*
 * Keeps one car's picture, lights, skid marks and looping sounds in step with how it drives.
 * Turning is split in two: `SetHeading` turns the node and counter-turns the picture, and `Tilt`
 * then brings the picture round. `SetLean` and the sound calls store their state in members, from
 * which `UpdateSounds` decides what each source does.
 */
#include "minigames/escape/UnitPicsCont.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "minigames/escape/Steering.h"

namespace Vorsa {
namespace {

constexpr size_t HeadlightCount = 3;
constexpr size_t DriftLoop = 1;

} // namespace

void UnitPicsCont::StartChangeColors(const Colors& colors) {
    _vehicleColors = colors;
    for (size_t i = 0; i < HeadlightCount; ++i) unitLights.at(i)->color = colors.topColor;
    ChangeColorLight(false);
}

void UnitPicsCont::ChangeColorLight(bool braking) {
    for (size_t i = HeadlightCount; i < unitLights.size(); ++i)
        unitLights[i]->color = braking ? _vehicleColors->backColorBreak : _vehicleColors->backColor;
}

void UnitPicsCont::ChangeEnemyColors(const Colors& colors) {
    unitLights.at(0)->color = colors.enemyLeftColor;
    unitLights.at(1)->color = colors.enemyRightColor;
}

Node& UnitPicsCont::PictureNode() const { return _picture->GetNode(); }

void UnitPicsCont::ShowBasePic() {
    _picture->picture = basePic;
    // Forgetting the lean makes the next `SetLean` go through even for `Straight`, since an empty
    // optional equals no value.
    _lean.reset();
}

void UnitPicsCont::SetHeading(float degrees) {
    // Done before the node turns, because the picture's world rotation turns with it. With the
    // picture at 30 in the world and a new heading of 20, its own rotation becomes 10 and it still
    // points at 30.
    PictureNode().SetRotation(Steering::Difference(degrees, PictureNode().WorldRotation()));
    GetNode().SetRotation(degrees);
}

void UnitPicsCont::Tilt(float degrees, float share) {
    PictureNode().SetRotation(Steering::TurnTowards(PictureNode().Rotation(), degrees, share));
}

void UnitPicsCont::SetLean(Lean lean) {
    if (std::exchange(_lean, lean) == lean) return;
    const auto index = static_cast<size_t>(lean);
    _picture->picture = unitPics[index];
    for (const auto& trail : _trails) trail->emitting = lean != Lean::Straight;
    // A pursuer has no vehicle colours and just two lights, so the three headlight slots must not
    // be touched for it.
    if (_vehicleColors) {
        for (size_t i = 0; i < HeadlightCount; ++i) unitLights[i]->GetNode().SetActive(i == index);
        ChangeColorLight(lean != Lean::Straight);
    }
    UpdateSounds();
}

void UnitPicsCont::SetAlpha(float alpha) { _picture->color = Color().WithAlpha(alpha); }

void UnitPicsCont::StartEffects(bool on) {
    _picture->SetEnabled(on);
    _lights->SetActive(on);
    on ? _exhaust->Play() : _exhaust->Stop();
    for (const auto& trail : _trails) {
        trail->emitting = false;
        if (on) trail->Clear();
    }
}

void UnitPicsCont::ReloadSounds(std::initializer_list<const Escape::Audio::SoundsData*> loops) {
    StopSounds();
    for (size_t i = 0; const auto* loop : loops) {
        // The order given must match `sounds`, with the drift loop at index 1; more loops than
        // sources makes `at` throw.
        AudioSource& source = *sounds.at(i++);
        source.clip = loop->clip.at(0);
        source.volume = loop->volume;
    }
    _soundsOn = true;
    PauseSounds(false);
}

void UnitPicsCont::PauseSounds(bool pause) {
    _soundsPaused = pause;
    UpdateSounds();
}

void UnitPicsCont::StopSounds() {
    _soundsOn = false;
    UpdateSounds();
}

void UnitPicsCont::UpdateSounds() {
    const bool drifting = _lean.value_or(Lean::Straight) != Lean::Straight;
    for (size_t i = 0; i < sounds.size(); ++i) {
        AudioSource& source = *sounds[i];
        // Stopping is tested before pausing, so a drift loop that isn't wanted stays stopped while
        // the others pause.
        if (!_soundsOn || !Context::SoundPlayer().IsEnabled() || (i == DriftLoop && !drifting))
            source.Stop();
        else if (_soundsPaused)
            source.Pause();
        else if (!source.IsPlaying())
            source.Play();
    }
}

} // namespace Vorsa
