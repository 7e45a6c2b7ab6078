/*
 * Brings decoded images into one RGBA layout without gaps between rows, which the other methods
 * count on. Loading runs through `Take`, which owns the surface and throws when there is none;
 * cutting gives a new bitmap, while greying changes the pixels in place.
 */
#include "engine/render/Bitmap.h"

#include "engine/content/ContentLibrary.h"

#include <SDL_image.h>

#include <algorithm>

namespace Vorsa {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    // The conversion reads `surface` while `source` still owns it; `reset` frees the old one only
    // afterwards. A failed conversion leaves null, which the check below also catches.
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32)
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap;
    bitmap.width = source->w;
    bitmap.height = source->h;
    bitmap.pixels.reserve(static_cast<size_t>(source->w) * static_cast<size_t>(source->h));
    for (int y = 0; y < source->h; ++y) {
        // Rows may be padded, so each starts at a multiple of `pitch` bytes, not of the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(source->pixels) + y * source->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + source->w);
    }
    return bitmap;
}

Bitmap Bitmap::LoadPicture(const std::string& name, bool plain) {
    std::filesystem::path file = BakedFolder() / (name + ".png");
    if (std::filesystem::path copy = BakedFolder() / (name + ".1x.png"); plain && std::filesystem::exists(copy))
        file = std::move(copy);
    try {
        return Take(IMG_Load(file.c_str()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void Bitmap::Save(const std::filesystem::path& file) {
    constexpr int JpegQuality = 90;
    // The surface borrows `pixels` without copying them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const int result = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), JpegQuality)
                                                  : IMG_SavePNG(surface.get(), file.c_str());
    if (result != 0) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

Bitmap Bitmap::Cut(int left, int top, int cutWidth, int cutHeight) const {
    Bitmap cut(cutWidth, cutHeight);
    for (int y = 0; y < cutHeight; ++y) {
        // With a height of 10, row -1 reads row 0 and row 10 reads row 9.
        const Pixel* from = &At(0, std::clamp(top + y, 0, height - 1));
        Pixel* to = &cut.At(0, y);
        for (int x = 0; x < cutWidth; ++x) to[x] = from[std::clamp(left + x, 0, width - 1)];
    }
    return cut;
}

void Bitmap::MakeGrey() {
    // A trace of the frame's plum is left in, so that grey things still belong to the palette.
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white keeps a light of 255 and ends as 245, 239, 255;
        // black ends as 0, 0, 14. Alpha stays.
        const int light = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        pixel.r = static_cast<uint8_t>(light * 246 >> 8);
        pixel.g = static_cast<uint8_t>(light * 240 >> 8);
        pixel.b = static_cast<uint8_t>(std::min(light + 14, 255));
    }
}

} // namespace Vorsa
