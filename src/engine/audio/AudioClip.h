#pragma once

#include <filesystem>
#include <string>

namespace Vorsa {

/// What is known of a sound file without decoding it.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float length = 0; ///< Seconds.
    float trim = 0;   ///< Decibels added whenever the clip plays.
};

} // namespace Vorsa
