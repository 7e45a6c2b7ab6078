/*
 * Ties one decoded buffer to the source for the channel's life and leaves looping to OpenAL.
 */
#include "engine/audio/BufferedChannel.h"

#include "engine/audio/SampleBuffer.h"

#include <AL/al.h>

namespace Vorsa {

BufferedChannel::BufferedChannel(const SampleBuffer& samples) {
    alSourcei(Source(), AL_BUFFER, static_cast<ALint>(samples.Id()));
}

void BufferedChannel::Seek(double seconds) {
    // Rewinding makes the state AL_INITIAL, so the next unpaused `Apply` starts it again.
    if (HasRunOut()) alSourceRewind(Source());
    alSourcef(Source(), AL_SEC_OFFSET, static_cast<float>(seconds));
}

std::optional<double> BufferedChannel::Time() const {
    // A stopped source would report 0.
    if (HasRunOut()) return std::nullopt;
    float seconds = 0;
    alGetSourcef(Source(), AL_SEC_OFFSET, &seconds);
    return seconds;
}

void BufferedChannel::Feed(bool loop) { alSourcei(Source(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

} // namespace Vorsa
