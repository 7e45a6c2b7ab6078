#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <string_view>
#include <vector>

namespace Vorsa {

/// The Ogg files in and below a folder, named by their file name without the ending.
/// The folder's optional `Trims.yaml` maps names to decibels.
class ClipLibrary {
public:
    /// Throws when two files share a name or a trim names no file. A missing folder is an empty library.
    explicit ClipLibrary(const std::filesystem::path& folder);

    bool Has(std::string_view name) const;

    /// The clip lives as long as the library. Throws for an unknown name or an unreadable file.
    const AudioClip& Get(std::string_view name);

    std::vector<std::string> Names() const;

private:
    void ReadTrims(const std::filesystem::path& file);

    std::map<std::string, AudioClip, std::less<>> _clips;
};

} // namespace Vorsa
