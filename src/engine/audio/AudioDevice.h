#pragma once

#include "engine/audio/SampleBuffer.h"

#include <map>
#include <memory>
#include <vector>

namespace Vorsa {

struct AudioClip;
class AudioChannel;

/// An open OpenAL device and the clips decoded for it. Only one can be open at a time, and it must outlive its
/// channels.
class AudioDevice {
public:
    struct Connection;

    /// Both throw when the device cannot be opened.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate);

    AudioDevice(std::unique_ptr<Connection> connection, int loopbackRate);
    ~AudioDevice();

    /// A short clip is decoded at its first use and kept; a long one is streamed.
    std::unique_ptr<AudioChannel> OpenChannel(const AudioClip& clip);

    void SetSuspended(bool suspended);

    /// Adds to the recording of a loopback device. Speakers mix on a thread of their own and ignore it.
    void Render(float seconds);
    std::vector<float> TakeRecording();

private:
    std::unique_ptr<Connection> _connection;
    std::map<const AudioClip*, SampleBuffer> _decoded;
    int _loopbackRate;
    double _framesOwed = 0;
    std::vector<float> _recording;
};

} // namespace Vorsa
