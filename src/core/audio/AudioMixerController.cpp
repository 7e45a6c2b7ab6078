/*
 * Maps the game's sound groups onto the engine's four mixer buses and sets or fades the level of
 * each. Instant changes and fades share one tween slot per bus, and each first kills the tween in
 * that slot, so two never write to the same bus. The player's levels are read from the preferences
 * at every restore or unmute, so a changed preference counts from the next one.
 */
#include "core/audio/AudioMixerController.h"

#include "engine/audio/Audio.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <cmath>

namespace Vorsa {

using enum MasterMixerGroup;

namespace {

// SFX and SFXCONST share one preference. A stored 6 dB comes back as 0 and -12 stays -12; fmin
// also turns a NaN into 0.
float PlayerLevel(MasterMixerGroup group) {
    if (group == NONE || group == MASTER) return 0;
    const char* key = group == MUSIC ? AudioMixerController::MusicVolumePref : AudioMixerController::SfxVolumePref;
    // No slider goes above 0, and a damaged preference must not deafen the player.
    return std::fmin(Platform::Current().Preferences().GetFloat(key), 0.0f);
}

} // namespace

MixerGroup AudioMixerController::GetMixerGroup(MasterMixerGroup group) {
    switch (group) {
    case SFX: return MixerGroup::Effects;
    case SFXCONST: return MixerGroup::Interface;
    case MUSIC: return MixerGroup::Music;
    default: return MixerGroup::Master;
    }
}

void AudioMixerController::SetMixerGroupVolume(MasterMixerGroup group, float decibels) {
    FadeOf(group).Kill();
    Audio::Current().SetLevel(GetMixerGroup(group), decibels);
}

void AudioMixerController::SetSlowMuteMixerGroup(MasterMixerGroup group, float seconds) {
    Fade(group, MuteLevel, seconds);
}

void AudioMixerController::SetSlowUnMuteMixerGroup(MasterMixerGroup group, float seconds) {
    Fade(group, PlayerLevel(group), seconds);
}

void AudioMixerController::OnStart() {
    for (const MasterMixerGroup group : {MUSIC, SFX, SFXCONST}) Restore(group);
    // A scene change kills every tween, among them the fade that was bringing the effects back.
    PerRun<Scenes>().ActiveChanged.Add(this, [this] { Restore(SFX); });
}

void AudioMixerController::Restore(MasterMixerGroup group) { SetMixerGroupVolume(group, PlayerLevel(group)); }

void AudioMixerController::Fade(MasterMixerGroup group, float decibels, float seconds) {
    const MixerGroup bus = GetMixerGroup(group);
    FadeOf(group).Kill();
    // The fade begins at the level the bus has now, so one that cuts another short goes on from
    // there without a jump.
    FadeOf(group) = Tweens::Number(*this, Audio::Current().Level(bus), decibels, seconds,
                                   [bus](float level) { Audio::Current().SetLevel(bus, level); });
}

} // namespace Vorsa
