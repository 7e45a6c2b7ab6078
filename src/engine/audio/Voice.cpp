/*
 * Keeps a voice's place in its clip: seeking a looping 5 s clip to 12 s lands at 2 s.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Vorsa {

void Voice::Seek(float seconds) {
    MoveTo(std::max(0.0f, seconds));
    _sought = true;
}

void Voice::MoveTo(double seconds) {
    if (seconds >= _clip->length && !settings.loop) _ended = true;
    _time = std::fmod(seconds, _clip->length);
}

} // namespace Vorsa
