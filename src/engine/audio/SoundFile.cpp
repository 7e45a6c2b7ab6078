/*
 * Decodes a sound file through libsndfile, which keeps the read position: `Read` moves it on and
 * `Seek` sets it.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

SoundFile::SoundFile(const std::filesystem::path& file) : _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(file.c_str(), SFM_READ, &info));
    // Without a handle, `sf_strerror` tells why the last open failed.
    if (!_file) throw std::runtime_error(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    if (info.frames <= 0 || info.channels > 2)
        throw std::runtime_error(fmt::format("{}: empty, or neither mono nor stereo", file.string()));
    _channels = info.channels;
    _rate = info.samplerate;
    _frames = info.frames;
}

std::vector<float> SoundFile::Read(std::int64_t frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames * _channels));
    const sf_count_t read = sf_readf_float(_file.get(), samples.data(), frames);
    // At the end it shrinks: 100 stereo frames read leave 200 values, and none leave an empty
    // vector.
    samples.resize(static_cast<std::size_t>(read * _channels));
    return samples;
}

void SoundFile::Seek(std::int64_t frame) {
    // The end itself is allowed; the next `Read` then returns nothing.
    sf_seek(_file.get(), std::clamp<std::int64_t>(frame, 0, _frames), SEEK_SET);
}

} // namespace Vorsa
