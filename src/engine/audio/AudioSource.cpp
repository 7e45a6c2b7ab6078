/*
 * Turns the component's fields into voices of `Audio`: one for the clip and one for each one-shot.
 * On each late frame `UpdateVoices` rebuilds the settings of the live voices from the fields, so
 * changes made to a voice's settings elsewhere do not last.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

namespace Vorsa {

void AudioSource::Play() {
    if (!IsEnabled() || !GetNode().IsActiveInTree()) return;
    // `std::exchange` stands first so that the pause ends even if no clip voice is left. A clip
    // renamed during the pause starts afresh.
    const bool resumes = std::exchange(_paused, false) && HasClipVoice() && _voice->Clip().name == clip.name;
    if (!resumes) {
        if (_voice) _voice->Stop();
        _voice = clip ? Audio::Current().Play(clip.name, Settings(1, loop)) : nullptr;
    }
    UpdateVoices();
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
    if (!IsEnabled() || !GetNode().IsActiveInTree()) return;
    // A one-shot added during a pause begins paused, since `Settings` passes `_paused` on.
    _oneShots.push_back({Audio::Current().Play(name, Settings(volumeScale, false)), volumeScale});
}

void AudioSource::Stop() {
    if (_voice) _voice->Stop();
    for (const OneShot& shot : _oneShots) shot.voice->Stop();
    _voice.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    // `IsPlaying` is false during a pause, so the old flag must be kept for a second call.
    _paused = _paused || IsPlaying();
    UpdateVoices();
}

bool AudioSource::IsPlaying() const {
    const auto sounds = [](const OneShot& shot) { return !shot.voice->HasEnded(); };
    return !_paused && (HasClipVoice() || std::ranges::any_of(_oneShots, sounds));
}

float AudioSource::Time() const { return HasClipVoice() ? _voice->Time() : 0; }

void AudioSource::SetTime(float seconds) {
    // `Seek` wraps or ends the voice by its `loop` setting, which must be current first.
    UpdateVoices();
    if (HasClipVoice()) _voice->Seek(seconds);
}

float AudioSource::ClipLength() const { return clip ? Audio::Current().Clips().Get(clip.name).length : 0; }

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::OnLateFrame() { UpdateVoices(); }

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
    return {.group = group,
            .volume = volume * volumeScale,
            .pitch = pitch,
            .loop = looping,
            .paused = _paused,
            .place = placed ? std::optional(GetNode().Position()) : std::nullopt,
            .maxDistance = maxDistance};
}

void AudioSource::UpdateVoices() {
    if (HasClipVoice()) _voice->settings = Settings(1, loop);
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->HasEnded(); });
    for (const OneShot& shot : _oneShots) shot.voice->settings = Settings(shot.volumeScale, false);
}

} // namespace Vorsa
