#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/SoundFile.h"

#include <array>

namespace Vorsa {

/// Plays a long clip from its file, decoding far enough ahead to last through the loading of a scene.
class StreamedChannel : public AudioChannel {
public:
    explicit StreamedChannel(const std::filesystem::path& file);
    ~StreamedChannel() override;

    void Seek(double seconds) override;
    std::optional<double> Time() const override;

private:
    static constexpr int BufferFrames = 8192;

    void Feed(bool loop) override;
    void DropPlayedBuffers();
    bool QueueBuffer(bool loop);

    SoundFile _file;
    std::array<SampleBuffer, 12> _ring;
    std::size_t _head = 0; ///< The oldest queued buffer of the ring.
    std::size_t _queued = 0;
    std::int64_t _headFrame = 0; ///< Where in the file that buffer starts.
    bool _decodedAll = false;
};

} // namespace Vorsa
