#pragma once

#include "engine/audio/AudioChannel.h"

namespace Vorsa {

class SampleBuffer;

/// Plays a clip that has been decoded whole.
class BufferedChannel : public AudioChannel {
public:
    explicit BufferedChannel(const SampleBuffer& samples);

    void Seek(double seconds) override;
    std::optional<double> Time() const override;

private:
    void Feed(bool loop) override;
};

} // namespace Vorsa
