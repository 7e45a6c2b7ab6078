/*
 * Plays clips as voices, each paired with a device channel when there is a device. Once a frame
 * `Update` passes the voices' settings to their channels, lets the device render, reads the time
 * back and drops the voices that ended. Without a device the same voices advance by the clock
 * alone, so game code sees them progress and end either way.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Vorsa {
namespace {

// The newest instance; each one remembers its predecessor in `_previous`, so they must be
// destroyed in reverse order of creation.
Audio* current = nullptr;

// For example, -20 dB gives 0.1 and 0 dB gives 1; from `MuteLevel` down the gain is exactly 0.
float GainOf(float decibels) { return decibels <= MuteLevel ? 0 : std::pow(10.0f, decibels / 20); }

// The lower bound keeps a voice moving forward even when its pitch is set to zero or below.
float PitchOf(const Voice& voice) {
    constexpr float lowest = 0.01f;
    return std::max(lowest, voice.settings.pitch);
}

} // namespace

Audio::Audio(const std::filesystem::path& soundsFolder, AudioOutput output) : _clips(soundsFolder), _previous(current) {
    if (output == AudioOutput::Loopback) {
        _device = AudioDevice::OpenLoopback(LoopbackRate);
    } else if (output == AudioOutput::Device) {
        try {
            _device = AudioDevice::OpenSpeakers();
        } catch (const std::runtime_error& error) {
            spdlog::warn("Running without sound: {}", error.what());
        }
    }
    // Set last, so a constructor that throws leaves the former instance in place.
    current = this;
}

Audio::~Audio() {
    // Callers may still hold these voices; stopping them lets those callers see that they ended.
    for (const Playing& playing : _playing) playing.voice->Stop();
    current = _previous;
}

Audio& Audio::Current() {
    if (!current) throw std::logic_error("the sound system is not running");
    return *current;
}

float Audio::Level(MixerGroup group) const { return _levels.at(static_cast<std::size_t>(group)); }

void Audio::SetLevel(MixerGroup group, float decibels) { _levels.at(static_cast<std::size_t>(group)) = decibels; }

std::shared_ptr<Voice> Audio::Play(std::string_view clip, const VoiceSettings& settings) {
    auto voice = std::make_shared<Voice>(_clips.Get(clip), settings);
    _playing.push_back({voice, _device ? _device->OpenChannel(voice->Clip()) : nullptr});
    return voice;
}

std::vector<std::shared_ptr<const Voice>> Audio::Voices() const {
    std::vector<std::shared_ptr<const Voice>> voices;
    for (const Playing& playing : _playing)
        if (!playing.voice->HasEnded()) voices.push_back(playing.voice);
    return voices;
}

void Audio::Update(float realSeconds, glm::vec2 listenerPosition) {
    if (_suspended) return;
    // Channels muted in the last update have been through a render by now, so they can go.
    _fading.clear();
    for (Playing& playing : _playing)
        if (playing.channel) Sound(playing, listenerPosition);
    if (_device) _device->Render(realSeconds);
    // Must follow the render, since a channel's time is read here; ended voices are removed only
    // after that.
    for (Playing& playing : _playing) Advance(playing, realSeconds);
    std::erase_if(_playing, [](const Playing& playing) { return playing.voice->HasEnded(); });
}

void Audio::SetSuspended(bool suspended) {
    if (std::exchange(_suspended, suspended) != suspended && _device) _device->SetSuspended(suspended);
}

std::vector<float> Audio::TakeRecording() { return _device ? _device->TakeRecording() : std::vector<float>(); }

void Audio::Sound(Playing& playing, glm::vec2 listenerPosition) {
    Voice& voice = *playing.voice;
    if (voice.HasEnded()) {
        // Cutting a wave off clicks; the device ramps a change of gain, so the channel lives one more frame, mute.
        playing.channel->Mute();
        _fading.push_back(std::move(playing.channel));
        return;
    }

    const VoiceSettings& settings = voice.settings;
    AudioChannel::Mix mix{
        .gain = Gain(voice), .pitch = PitchOf(voice), .loop = settings.loop, .paused = settings.paused};
    // A distance of zero or less turns placement off and avoids a division by zero. With
    // `maxDistance` 10 and a sound 6 to the right, `offset.x` is 0.6, so the gain is multiplied by
    // 0.64 and the pan is 0.6.
    if (settings.place && settings.maxDistance > 0) {
        const glm::vec2 offset = (*settings.place - listenerPosition) / settings.maxDistance;
        mix.gain *= std::max(0.0f, 1 - glm::dot(offset, offset));
        mix.pan = std::clamp(offset.x, -1.0f, 1.0f);
    }
    // The flag is cleared as it is read, so one seek by the game moves the channel once.
    if (std::exchange(voice._sought, false)) playing.channel->Seek(voice._time);
    playing.channel->Apply(mix);
}

// Without a channel, 0.5 s at pitch 2 moves the voice on by 1 s. With one, the channel's own time
// counts, and a channel that reports none ends the voice.
void Audio::Advance(Playing& playing, float seconds) {
    Voice& voice = *playing.voice;
    if (voice.HasEnded() || voice.settings.paused) return;
    if (!playing.channel)
        voice.MoveTo(voice._time + seconds * PitchOf(voice));
    else if (const std::optional<double> time = playing.channel->Time())
        voice._time = *time;
    else
        voice.Stop();
}

float Audio::Gain(const Voice& voice) const {
    const MixerGroup group = voice.settings.group;
    // A voice in the master group skips its group gain, or the master level would count twice: at
    // -20 dB, 0.01 instead of 0.1.
    const float groupGain = group == MixerGroup::Master ? 1 : GainOf(Level(group));
    return std::max(0.0f, voice.settings.volume) * GainOf(voice.Clip().trim) * groupGain *
           GainOf(Level(MixerGroup::Master));
}

} // namespace Vorsa
