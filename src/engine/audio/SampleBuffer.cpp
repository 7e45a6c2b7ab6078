/*
 * Hands decoded floats to an OpenAL buffer and remembers their length.
 */
#include "engine/audio/SampleBuffer.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Vorsa {

SampleBuffer::SampleBuffer() { alGenBuffers(1, &_id); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &_id); }

void SampleBuffer::Fill(std::span<const float> samples, int channels, int rate) {
    // Anything but 1 channel is taken as stereo.
    const ALenum format = channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(_id, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
    // `samples` holds interleaved values: 8 of them in stereo are 4 frames.
    _frames = static_cast<int>(samples.size()) / channels;
}

} // namespace Vorsa
