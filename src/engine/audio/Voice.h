#pragma once

#include "engine/audio/MixerGroup.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Vorsa {

struct AudioClip;

/// How a clip sounds.
struct VoiceSettings {
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    float pitch = 1; ///< Also the speed.
    bool loop = false;
    bool paused = false;
    std::optional<glm::vec2> place{}; ///< A point of the world; without one the voice is flat.
    float maxDistance = 10;           ///< From the listener, at which a placed voice has faded to nothing.
};

/// One playing of a clip, started by `Audio::Play`. Changes are heard from the next `Audio::Update`.
class Voice {
public:
    Voice(const AudioClip& clip, const VoiceSettings& initial) : settings(initial), _clip(&clip) {}

    const AudioClip& Clip() const { return *_clip; }

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    /// A time beyond the clip's end wraps around in a loop and ends any other voice.
    void Seek(float seconds);

    /// True for good once the voice has been stopped or has played to its end.
    bool HasEnded() const { return _ended; }
    void Stop() { _ended = true; }

    VoiceSettings settings;

private:
    friend class Audio;

    void MoveTo(double seconds);

    const AudioClip* _clip;
    double _time = 0;
    bool _sought = false;
    bool _ended = false;
};

} // namespace Vorsa
