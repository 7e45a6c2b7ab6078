#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vorsa {

/// Interleaved samples, and what tests measure on them.
struct Recording {
    std::vector<float> samples;
    int channels = 1;
    int rate = 0;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }

    /// The power of all channels together, in decibels.
    double Level() const {
        double sum = 1e-20;
        for (const float sample : samples) sum += sample * sample;
        return 10 * std::log10(sum * channels / static_cast<double>(std::max<size_t>(1, samples.size())));
    }

    float Peak() const {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    Recording Channel(int index) const {
        Recording mono{{}, 1, rate};
        for (auto i = static_cast<size_t>(index); i < samples.size(); i += static_cast<size_t>(channels))
            mono.samples.push_back(samples[i]);
        return mono;
    }

    /// Of a mono tone, by counting its rises through zero.
    double Frequency() const {
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises / Seconds();
    }
};

} // namespace Vorsa
