#pragma once

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Voice.h"

#include <array>
#include <memory>
#include <vector>

namespace Vorsa {

class AudioChannel;
class AudioDevice;

enum class AudioOutput {
    Device,   ///< The speakers; `Silent` where there are none.
    Loopback, ///< Memory: see `Audio::TakeRecording`.
    Silent,   ///< Nothing is decoded; voices only keep time, by the seconds given to `Audio::Update`.
};

/// The sound system: the clips, the mixer and the voices that play. The running engine owns one.
/// Game code plays through `AudioSource`.
class Audio {
public:
    static constexpr int LoopbackRate = 44100;

    Audio(const std::filesystem::path& soundsFolder, AudioOutput output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The newest living instance. Throws when there is none.
    static Audio& Current();

    ClipLibrary& Clips() { return _clips; }

    /// A group's level in decibels: 0 leaves it as it is, `MuteLevel` mutes it.
    float Level(MixerGroup group) const;
    void SetLevel(MixerGroup group, float decibels);

    /// Starts a voice, which plays on whether or not the caller keeps it. Throws for an unknown clip.
    std::shared_ptr<Voice> Play(std::string_view clip, const VoiceSettings& settings);

    /// The voices that have not ended, oldest first.
    std::vector<std::shared_ptr<const Voice>> Voices() const;

    /// Once a frame: makes the frame's changes heard, feeds the streams and moves the voices on.
    void Update(float realSeconds, glm::vec2 listenerPosition);

    /// While suspended nothing sounds and no voice moves on.
    void SetSuspended(bool suspended);

    /// What the loopback output has rendered since the last call: stereo, interleaved, at `LoopbackRate`.
    std::vector<float> TakeRecording();

private:
    struct Playing {
        std::shared_ptr<Voice> voice;
        std::unique_ptr<AudioChannel> channel; ///< None where the voice only keeps time.
    };

    void Sound(Playing& playing, glm::vec2 listenerPosition);
    static void Advance(Playing& playing, float seconds);
    float Gain(const Voice& voice) const;

    ClipLibrary _clips;
    std::array<float, 4> _levels{};
    std::unique_ptr<AudioDevice> _device;
    std::vector<Playing> _playing;
    std::vector<std::unique_ptr<AudioChannel>> _fading;
    bool _suspended = false;
    Audio* _previous;
};

} // namespace Vorsa
