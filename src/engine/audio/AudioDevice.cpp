/*
 * Opens OpenAL on the speakers or on a loopback device, and hands out channels on it. Short clips
 * are decoded once into `_decoded` and shared by their channels; longer ones get a stream of their
 * own. A loopback rate of 0 stands for the speakers: it lets `SetSuspended` act and makes `Render`
 * do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/BufferedChannel.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/StreamedChannel.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>
#include <utility>

namespace Vorsa {
namespace {

constexpr float LongestDecodedSeconds = 10;
constexpr int SourceCount = 512;

// Most sounds play at a fraction of full volume. The device's limiter catches the rare pile-up.
constexpr float OutputGain = 2;

// Throws for a missing extension, so callers can use the pointer at once.
template <class Function> Function Extension(const char* name) {
    void* const address = alcGetProcAddress(nullptr, name);
    if (!address) throw std::runtime_error(std::string("OpenAL lacks ") + name);
    return reinterpret_cast<Function>(address);
}

void CloseContext(ALCcontext* context) {
    // A context should not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct AudioDevice::Connection {
    Connection(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened, alcCloseDevice) {
        if (!device) throw std::runtime_error("no audio device");
        // The caller's attributes come first, because the closing 0 ends the list.
        attributes.insert(attributes.end(), {ALC_MONO_SOURCES, SourceCount, ALC_HRTF_SOFT, ALC_FALSE,
                                             ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context.reset(alcCreateContext(device.get(), attributes.data()));
        if (!context || !alcMakeContextCurrent(context.get()))
            throw std::runtime_error("the audio device gives no context");
        // Without a distance model, a source's position changes only its direction, not its
        // loudness.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, OutputGain);
    }

    // Declared before `context`, so that the context is destroyed first and the device closed
    // after it.
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, CloseContext};
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return std::make_unique<AudioDevice>(std::make_unique<Connection>(alcOpenDevice(nullptr), std::vector<ALCint>()),
                                         0);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate) {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate};
    return std::make_unique<AudioDevice>(std::make_unique<Connection>(open(nullptr), format), rate);
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection, int loopbackRate)
    : _connection(std::move(connection)), _loopbackRate(loopbackRate) {}

// Members go in reverse order, so `_decoded` deletes its buffers while the context is still
// current.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioChannel> AudioDevice::OpenChannel(const AudioClip& clip) {
    if (clip.length > LongestDecodedSeconds) return std::make_unique<StreamedChannel>(clip.file);

    SampleBuffer& samples = _decoded[&clip];
    // No frames means not decoded yet. If the file throws, the entry stays empty and the next call
    // tries again.
    if (samples.Frames() == 0) {
        SoundFile file(clip.file);
        samples.Fill(file.Read(file.Frames()), file.Channels(), file.Rate());
    }
    return std::make_unique<BufferedChannel>(samples);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (_loopbackRate == 0)
        Extension<LPALCDEVICEPAUSESOFT>(suspended ? "alcDevicePauseSOFT"
                                                  : "alcDeviceResumeSOFT")(_connection->device.get());
}

void AudioDevice::Render(float seconds) {
    // The fraction of a frame is carried over: at 44100 Hz, steps of 0.0125 s owe 551.25 frames,
    // so three calls render 551 and the fourth 552.
    _framesOwed += static_cast<double>(seconds) * _loopbackRate;
    const auto frames = static_cast<ALCsizei>(_framesOwed);
    if (frames <= 0) return;
    _framesOwed -= frames;

    const std::size_t start = _recording.size();
    _recording.resize(start + 2 * static_cast<std::size_t>(frames));
    Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(_connection->device.get(), &_recording[start], frames);
}

std::vector<float> AudioDevice::TakeRecording() { return std::exchange(_recording, {}); }

} // namespace Vorsa
