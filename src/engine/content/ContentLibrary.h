#pragma once

#include "engine/content/Value.h"
#include "engine/scene/PerRun.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace Vorsa {

/// The `content` folder and the baked pictures: beside the program, or in the `share` folder of its prefix.
const std::filesystem::path& ContentFolder();
const std::filesystem::path& BakedFolder();

/// The parsed content files of this run, and what was made from them. Each file is parsed once, and what it gives
/// stays at its address until the run ends. Reached as `PerRun<ContentLibrary>()`.
class ContentLibrary {
public:
    using Files = std::map<std::string, std::shared_ptr<const Value>, std::less<>>;

    /// Names are paths below the content folder, without ".yaml".
    bool Exists(std::string_view name) const;
    const Value& File(std::string_view name);
    /// The file that a value names; a missing one is an error at that value.
    const Value& FileNamedBy(const Value& name);
    /// Reads a file without keeping it; safe on any thread. An empty file is an error.
    static std::shared_ptr<const Value> ParseFile(std::string_view name);
    /// The names of all files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Adds a file that exists only in memory. An empty one is an error, as on the disk.
    const Value& Define(const std::string& name, const std::string& yaml);
    const Files& Parsed() const { return _files; }
    void Adopt(Files files) { _files.merge(files); }

    /// The T made from a value of this library; `make` runs only the first time.
    template <class T, class Make> const T& Cached(const Value& source, Make make) {
        const Key key{&source, typeid(T)};
        if (const auto found = _made.find(key); found != _made.end())
            return *static_cast<const T*>(found->second.get());
        const auto made = std::make_shared<const T>(make());
        _made.emplace(key, made);
        return *made;
    }
    /// Whether anything has been made from the value.
    bool WasUsed(const Value& source) const;

private:
    using Key = std::pair<const Value*, std::type_index>;

    Files _files;
    std::map<Key, std::shared_ptr<const void>> _made;
};

} // namespace Vorsa
