/*
 * Drives one OpenAL source. `Apply` copies the mix to it, has the derived class feed it, and then
 * starts, pauses or resumes it by its state.
 */
#include "engine/audio/AudioChannel.h"

#include <AL/al.h>

#include <stdexcept>

namespace Vorsa {

AudioChannel::AudioChannel() {
    alGenSources(1, &_source);
    if (!alIsSource(_source)) throw std::runtime_error("too many sounds at once");
    constexpr float loudest = 4;
    // AL_MAX_GAIN is 1 by default and would clamp anything louder.
    alSourcef(_source, AL_MAX_GAIN, loudest);
}

AudioChannel::~AudioChannel() { alDeleteSources(1, &_source); }

void AudioChannel::Apply(const Mix& mix) {
    // The screen is narrow and close: its edge lies well short of the side speaker.
    constexpr float stageWidth = 0.5f;
    alSourcef(_source, AL_GAIN, mix.gain);
    alSourcef(_source, AL_PITCH, mix.pitch);
    alSource3f(_source, AL_POSITION, mix.pan * stageWidth, 0, -1);
    Feed(mix.loop);

    // Read after `Feed`, which may rewind a source and so let it start here. A stopped source
    // matches neither branch and stays silent.
    const int state = Query(AL_SOURCE_STATE);
    if (mix.paused && state == AL_PLAYING)
        alSourcePause(_source);
    else if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(_source);
}

void AudioChannel::Mute() { alSourcef(_source, AL_GAIN, 0); }

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

bool AudioChannel::HasRunOut() const { return Query(AL_SOURCE_STATE) == AL_STOPPED; }

void AudioChannel::Clear() {
    alSourceRewind(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
}

} // namespace Vorsa
