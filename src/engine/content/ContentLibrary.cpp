/*
 * Resolves content names to YAML files on disk and keeps the parsed values for the run. The data
 * folder is worked out once, and each name becomes a path below it. Lookups go to the map of files
 * first and to the disk only on a miss; both the disk and the in-memory route refuse an empty
 * document.
 */
#include "engine/content/ContentLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Vorsa {
namespace fs = std::filesystem;
namespace {

fs::path DataFolder() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    // A program in `/usr/bin` without a `content` folder beside it looks in `/usr/share/vorsa`.
    return fs::exists(beside / "content") ? beside : beside.parent_path() / "share/vorsa";
}

fs::path PathOf(std::string_view name) { return ContentFolder() / fmt::format("{}.yaml", name); }

/// No content file is written empty, so one that is has been cut or wiped, whatever defaults would stand in for it.
std::shared_ptr<const Value> ParseWhole(const std::string& yaml, const std::string& file) {
    auto value = std::make_shared<const Value>(Value::Parse(yaml, file));
    if (value->kind == Value::Kind::Nothing) throw ContentError(file + ": the file is empty");
    return value;
}

} // namespace

const fs::path& ContentFolder() {
    static const fs::path folder = DataFolder() / "content";
    return folder;
}

const fs::path& BakedFolder() {
    static const fs::path folder = DataFolder() / "baked";
    return folder;
}

bool ContentLibrary::Exists(std::string_view name) const { return _files.contains(name) || fs::exists(PathOf(name)); }

const Value& ContentLibrary::File(std::string_view name) {
    if (const auto found = _files.find(name); found != _files.end()) return *found->second;
    // A file that fails to parse throws before anything is stored, so a later call tries it again.
    return *_files.emplace(name, ParseFile(name)).first->second;
}

const Value& ContentLibrary::FileNamedBy(const Value& name) {
    if (!Exists(name.AsText())) name.Fail(fmt::format("unknown file '{}'", name.text));
    return File(name.text);
}

std::shared_ptr<const Value> ContentLibrary::ParseFile(std::string_view name) {
    const std::string shownName = fmt::format("content/{}.yaml", name);
    const std::ifstream file(PathOf(name));
    if (!file) throw ContentError(shownName + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseWhole(text.str(), shownName);
}

std::vector<std::string> ContentLibrary::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. `content/Dialogs/a.yaml` is listed as `Dialogs/a`.
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder() / folder, missing))
        if (entry.path().extension() == ".yaml")
            names.push_back(entry.path().lexically_relative(ContentFolder()).replace_extension());
    // Directory order is unspecified, so sorting is what makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

const Value& ContentLibrary::Define(const std::string& name, const std::string& yaml) {
    // `emplace` leaves an entry of the same name untouched, so references already given out stay
    // valid when this throws.
    const auto [place, isNew] = _files.emplace(name, ParseWhole(yaml, name));
    if (!isNew) throw ContentError(name + ": is already loaded");
    return *place->second;
}

// Compares addresses, not contents: an equal copy of a used value counts as unused.
bool ContentLibrary::WasUsed(const Value& source) const {
    return std::ranges::any_of(_made, [&](const auto& made) { return made.first.first == &source; });
}

} // namespace Vorsa
