#pragma once

#include <optional>

namespace Vorsa {

/// The device's side of one voice. It starts at the first `Apply` that is not paused and plays only once.
class AudioChannel {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0; ///< From -1, left, to 1.
        bool loop = false;
        bool paused = false;
    };

    /// Throws when the device has no source left.
    AudioChannel();
    virtual ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// To be called every frame.
    void Apply(const Mix& mix);
    void Mute();

    virtual void Seek(double seconds) = 0;
    /// Seconds into the clip; none once it has played to its end.
    virtual std::optional<double> Time() const = 0;

protected:
    /// Gives the source what it is to play next.
    virtual void Feed(bool loop) = 0;

    unsigned Source() const { return _source; }
    int Query(int property) const;
    bool HasRunOut() const;
    /// Takes every buffer off the source and readies it to start again.
    void Clear();

private:
    unsigned _source = 0;
};

} // namespace Vorsa
