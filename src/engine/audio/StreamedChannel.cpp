/*
 * Streams a file through a ring of buffers. `Feed` takes played buffers off the source, advances
 * `_headFrame` past them and refills the ring from the file; `Time` adds the source's offset to
 * `_headFrame`.
 */
#include "engine/audio/StreamedChannel.h"

#include <AL/al.h>

namespace Vorsa {

StreamedChannel::StreamedChannel(const std::filesystem::path& file) : _file(file) {}

StreamedChannel::~StreamedChannel() {
    Clear(); // A queued buffer cannot be deleted.
}

void StreamedChannel::Seek(double seconds) {
    Clear();
    _queued = 0;
    _headFrame = static_cast<std::int64_t>(seconds * _file.Rate());
    _file.Seek(_headFrame);
}

std::optional<double> StreamedChannel::Time() const {
    if (_decodedAll && (_queued == 0 || HasRunOut())) return std::nullopt;
    // `_headFrame` keeps growing in a loop: in a file of 1000000 frames, 999424 plus an offset of
    // 1000 is frame 424.
    return static_cast<double>((_headFrame + Query(AL_SAMPLE_OFFSET)) % _file.Frames()) / _file.Rate();
}

void StreamedChannel::Feed(bool loop) {
    const bool starved = HasRunOut();
    DropPlayedBuffers();
    // Clearing rewinds a stopped source so that `Apply` restarts it. It follows the drop, which
    // still needs the queue to count frames.
    if (starved) Clear();
    while (_queued < _ring.size() && QueueBuffer(loop)) {
    }
}

void StreamedChannel::DropPlayedBuffers() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(Source(), 1, &id);
        _headFrame += _ring[_head].Frames();
        _head = (_head + 1) % _ring.size();
        --_queued;
    }
}

bool StreamedChannel::QueueBuffer(bool loop) {
    std::vector<float> samples = _file.Read(BufferFrames);
    if (samples.empty() && loop) {
        _file.Seek(0);
        samples = _file.Read(BufferFrames);
    }
    _decodedAll = samples.empty();
    if (_decodedAll) return false;

    // With `_head` at 10 and 3 queued, the next free slot is 13 % 12 = 1.
    SampleBuffer& buffer = _ring[(_head + _queued++) % _ring.size()];
    buffer.Fill(samples, _file.Channels(), _file.Rate());
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(Source(), 1, &id);
    return true;
}

} // namespace Vorsa
