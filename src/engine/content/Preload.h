#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/render/Bitmap.h"

#include <future>

namespace Vorsa {

/// Parses a file and all that it names, and decodes their pictures, on another thread. It only saves the main thread
/// time: whatever it misses or fails on is loaded, and reported, when it is needed.
class Preload {
public:
    /// `knownPictures` are those that the file is sure to show; without any, the likeliest are decoded.
    Preload(std::string file, bool withPictures, std::vector<std::string> knownPictures);

    bool IsFinished() const;
    /// Waits for the work, and hands what it gave to the content library and the atlas.
    void Finish();

    struct Result {
        ContentLibrary::Files files;
        std::map<std::string, Bitmap> bitmaps;
        bool plainBitmaps = true;
    };

private:
    std::future<Result> _result;
};

} // namespace Vorsa
