#pragma once

#include <cstddef>
#include <functional>

namespace Vorsa {

class Object;

/// How a figure is to play a clip.
struct Playback {
    /// Track 1 lies over track 0 and replaces only what its clip keys.
    size_t track = 0;
    bool loop = false;
    /// Multiplies the figure's own time scale.
    float timeScale = 1;
    /// Seconds over which the bones leave the track's previous clip.
    float mix = 0.12f;
    /// Runs at the clip's end, or at the end of each lap; never for a clip that was replaced before that.
    std::function<void()> onComplete{};
    /// Needed when `onComplete` uses an object that may not outlive the figure.
    const Object* owner = nullptr;
};

} // namespace Vorsa
