#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace Vorsa {

/// An open mono or stereo sound file, decoded piece by piece. A frame is one sample of every channel.
class SoundFile {
public:
    /// Throws when the file cannot be read or is empty.
    explicit SoundFile(const std::filesystem::path& file);

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::int64_t Frames() const { return _frames; }
    float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_rate); }

    /// The next frames, interleaved; fewer than asked for at the file's end.
    std::vector<float> Read(std::int64_t frames);
    void Seek(std::int64_t frame);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _rate = 0;
    std::int64_t _frames = 0;
};

} // namespace Vorsa
