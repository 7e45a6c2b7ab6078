#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace Vorsa {

/// Pixels in memory, row by row from the top, with straight alpha.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}
    /// Frees the surface. A null one is an error, with SDL's message.
    static Bitmap Take(SDL_Surface* surface);
    /// Safe on any thread. A plain picture is its copy with a pixel to a picture pixel, where the baker made one.
    static Bitmap LoadPicture(const std::string& name, bool plain = false);

    /// As JPEG if the name ends in ".jpg", else as PNG.
    void Save(const std::filesystem::path& file);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    /// A copy of a part, which may reach beyond the edges: there the edge pixels repeat.
    Bitmap Cut(int left, int top, int cutWidth, int cutHeight) const;
    void MakeGrey();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Vorsa
