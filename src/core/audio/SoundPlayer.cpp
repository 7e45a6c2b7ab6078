/*
 * Serves every sound from a list of sources made once and kept in order of use. Each request takes
 * a source, moves it to the front, resets it for the new sound and plays it. The order of the list
 * decides which sound is cut off when none is free, so a source must be taken through TakeSource.
 */
#include "core/audio/SoundPlayer.h"

#include "core/audio/PointAudioSource.h"
#include "engine/audio/Audio.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Vorsa {

namespace {
constexpr char EnabledPref[] = "SoundPlayer_enabled";
}

void SoundPlayer::OnCreated() {
    _switchedOn = Platform::Current().Preferences().GetInt(EnabledPref, 1) == 1;
    while (_sources.size() < SourceCount) _sources.emplace_back(&_sourceTemplate.Instantiate<AudioSource>(&GetNode()));
}

AudioSource* SoundPlayer::PlaySound(std::string_view name, MasterMixerGroup group, float volume) {
    return Play(name, std::nullopt, group, volume);
}

void SoundPlayer::PlaySoundAtPoint(std::string_view name, glm::vec2 point, MasterMixerGroup group, float volume) {
    Play(name, point, group, volume);
}

AudioSource& SoundPlayer::TakeSource() {
    // A looping source counts as taken even when it is silent, because the caller that set the
    // loop may still hold it.
    auto chosen =
        std::ranges::find_if(_sources, [](const auto& source) { return !source->loop && !source->IsPlaying(); });
    if (chosen == _sources.end()) {
        const auto oldest =
            std::find_if(_sources.rbegin(), _sources.rend(), [](const auto& source) { return !source->loop; });
        // base() of a reverse iterator points one past its element, so prev leads back to the
        // element itself. If every source loops, prev of the end gives the last one, the loop used
        // longest ago.
        chosen = std::prev(oldest == _sources.rend() ? _sources.end() : oldest.base());
    }
    // Moves the chosen source to the front and keeps the order of the rest: A B C D with C chosen
    // becomes C A B D.
    std::rotate(_sources.begin(), chosen, std::next(chosen));
    return *_sources.front();
}

AudioSource* SoundPlayer::Play(std::string_view name, std::optional<glm::vec2> point, MasterMixerGroup group,
                               float volume) {
    if (!_switchedOn) return nullptr;

    const bool known = Audio::Current().Clips().Has(name);
    if (!known) spdlog::warn("[SoundPlayer] There is no sound \"{}\"", name);

    AudioSource& source = TakeSource();
    // The source may have been taken over while still playing.
    source.Stop();
    source.clip = {std::string(known ? name : "")};
    source.group = AudioMixerController::GetMixerGroup(group);
    source.volume = volume;
    // Callers get the source itself and may have changed its pitch or loop, so these are set
    // afresh for every sound.
    source.pitch = 1;
    source.loop = false;
    source.placed = point.has_value();
    if (point) source.GetNode().Require<PointAudioSource>().SetPosition(*point);

    try {
        source.Play();
        return &source;
    } catch (const std::exception& error) {
        spdlog::warn("[SoundPlayer] {}", error.what());
        return nullptr;
    }
}

void SoundPlayer::StopLoops() {
    for (const auto& source : _sources) {
        // Clearing the loop gives the source back to the pool; sounds that do not loop play on.
        if (std::exchange(source->loop, false)) source->Stop();
    }
}

void SoundPlayer::StopPlayingSounds() {
    for (const auto& source : _sources) source->Stop();
}

void SoundPlayer::SetEnabled(bool on) {
    _switchedOn = on;
    Preferences& preferences = Platform::Current().Preferences();
    preferences.SetInt(EnabledPref, on);
    preferences.Save();
    if (!on) StopPlayingSounds();
}

} // namespace Vorsa
