/*
 * Follows names from one content file to others on a worker thread, gathering parsed files and
 * decoded pictures in a result of its own. The worker starts from a copy of the library's map, so
 * it shares no changing state with the main thread. `Finish` then hands everything over on the
 * thread that calls it.
 */
#include "engine/content/Preload.h"

#include "engine/render/Atlas.h"

#include <spdlog/spdlog.h>

#include <set>

namespace Vorsa {
namespace {

/// Decoded pictures that the scene may never show are not worth more memory than this.
constexpr size_t MaxPixels = 1'500'000;

class Crawler {
public:
    Crawler(ContentLibrary::Files known, bool withPictures, bool plain)
        : _result{std::move(known), {}, plain}, _withPictures(withPictures) {}

    /// Goes breadth first, so that what the scene itself shows is decoded before what its templates might.
    Preload::Result Run(const std::string& first, const std::vector<std::string>& knownPictures) {
        for (const std::string& name : knownPictures) Decode(name);
        // When the pictures are known, only those are decoded; the crawl that follows just parses
        // files.
        if (!knownPictures.empty()) _withPictures = false;
        _files.push_back(first);
        // Goes by index because `Visit` appends to this list, which could invalidate iterators.
        for (size_t i = 0; i < _files.size(); ++i) {
            try {
                Visit(Parsed(_files[i]));
            } catch (const std::exception& error) {
                spdlog::debug("Not preloaded: {}", error.what());
            }
        }
        return std::move(_result);
    }

private:
    const Value& Parsed(const std::string& name) {
        if (!_result.files.contains(name)) _result.files.emplace(name, ContentLibrary::ParseFile(name));
        return *_result.files[name];
    }

    void Visit(const Value& value) {
        for (const Value& item : value.items) Visit(item);
        const std::string& name = value.text;
        // Text without a slash is not taken for a name. `_seen` stops files that name each other
        // from being queued forever.
        if (name.find('/') == std::string::npos || name.starts_with('.') || !_seen.insert(name).second) return;
        if (std::filesystem::exists(ContentFolder() / (name + ".yaml")))
            _files.push_back(name);
        else if (_pixels < MaxPixels)
            Decode(name);
    }

    void Decode(const std::string& name) {
        if (!_withPictures || !std::filesystem::exists(BakedFolder() / (name + ".png"))) return;
        try {
            _pixels += _result.bitmaps.emplace(name, Bitmap::LoadPicture(name, _result.plainBitmaps))
                           .first->second.pixels.size();
        } catch (const std::exception& error) {
            spdlog::debug("Not preloaded: {}", error.what());
        }
    }

    Preload::Result _result;
    bool _withPictures;
    std::vector<std::string> _files;
    std::set<std::string> _seen;
    size_t _pixels = 0;
};

} // namespace

// The library and the atlas are read here, before the worker starts. The future comes from
// `std::async`, so destroying it also waits for the worker.
Preload::Preload(std::string file, bool withPictures, std::vector<std::string> knownPictures)
    : _result(std::async(
          std::launch::async, &Crawler::Run,
          Crawler(PerRun<ContentLibrary>().Parsed(), withPictures, Atlas::WantsPlain(PerRun<Atlas>().displayScale)),
          std::move(file), std::move(knownPictures))) {}

bool Preload::IsFinished() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

void Preload::Finish() {
    // `get` empties the future, so `Finish` may be called only once, and `IsFinished` not after
    // it.
    Result result = _result.get();
    // Files that the library parsed in the meantime win over these, which keeps references to them
    // valid.
    PerRun<ContentLibrary>().Adopt(std::move(result.files));
    PerRun<Atlas>().Offer(std::move(result.bitmaps), result.plainBitmaps);
}

} // namespace Vorsa
