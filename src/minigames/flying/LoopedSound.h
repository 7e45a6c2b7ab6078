#pragma once

#include "engine/scene/Ref.h"

#include <string_view>

namespace Vorsa {

class AudioSource;

/// An effect that repeats on one of the sound player's sources until it is stopped. With effects off it does nothing.
class LoopedSound {
public:
    LoopedSound(std::string_view name, float volume) : _name(name), _volume(volume) {}

    /// Leaves it alone if it plays already.
    void Play();
    void Stop();

private:
    std::string _name;
    float _volume;
    Ref<AudioSource> _source;
};

} // namespace Vorsa
