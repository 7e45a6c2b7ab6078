/*
 * Indexes sound files by name, then applies their trims. A file is opened only when `Get` first
 * needs its length, so a broken one goes unnoticed until then.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace Vorsa {

ClipLibrary::ClipLibrary(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() != ".ogg") continue;
        const std::string name = file.stem().string();
        // `emplace` keeps the first entry and reports the clash: `a/hit.ogg` and `b/hit.ogg` are
        // both `hit`.
        if (!_clips.emplace(name, AudioClip{.name = name, .file = file}).second)
            throw std::runtime_error(fmt::format("{}: a second sound named '{}'", file.string(), name));
    }
    // Trims come last because they look up the clips found above.
    if (const auto trims = folder / "Trims.yaml"; std::filesystem::exists(trims)) ReadTrims(trims);
}

bool ClipLibrary::Has(std::string_view name) const { return _clips.contains(name); }

const AudioClip& ClipLibrary::Get(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) throw std::runtime_error(fmt::format("unknown sound '{}'", name));
    AudioClip& clip = found->second;
    // 0 means not measured yet; `SoundFile` refuses empty files, so a measured length is above 0.
    if (clip.length == 0) clip.length = SoundFile(clip.file).Seconds();
    return clip;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const auto& [name, clip] : _clips) names.push_back(name);
    return names;
}

void ClipLibrary::ReadTrims(const std::filesystem::path& file) {
    for (const auto& entry : YAML::LoadFile(file.string())) {
        const auto name = entry.first.as<std::string>();
        const auto found = _clips.find(name);
        // The mark counts lines from 0.
        if (found == _clips.end())
            throw std::runtime_error(
                fmt::format("{}:{}: unknown sound '{}'", file.string(), entry.first.Mark().line + 1, name));
        found->second.trim = entry.second.as<float>();
    }
}

} // namespace Vorsa
