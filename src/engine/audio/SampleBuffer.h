#pragma once

#include <span>

namespace Vorsa {

/// Decoded samples held by the open device. It must outlive the channels that play it.
class SampleBuffer {
public:
    SampleBuffer();
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    void Fill(std::span<const float> samples, int channels, int rate);

    unsigned Id() const { return _id; }
    int Frames() const { return _frames; }

private:
    unsigned _id = 0;
    int _frames = 0;
};

} // namespace Vorsa
