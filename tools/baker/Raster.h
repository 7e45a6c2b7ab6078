#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vorsa {

/// A rectangle in SVG coordinates, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A point in SVG coordinates, y down.
struct Point {
    double x = 0;
    double y = 0;
};

/// Rendered pixels with straight alpha, and the part of the drawing that they show.
struct Raster {
    using Pixel = std::array<uint8_t, 4>;
    /// An alpha this low or lower shows next to nothing, a step of 2 in 255 over what lies beneath at most: it is left
    /// out of the parts and outlines that hold what a picture shows.
    static constexpr uint8_t Faint = 2;

    Pixel& At(int x, int y) {
        return pixels[(static_cast<size_t>(y) * static_cast<size_t>(width)) + static_cast<size_t>(x)];
    }
    const Pixel& At(int x, int y) const {
        return pixels[(static_cast<size_t>(y) * static_cast<size_t>(width)) + static_cast<size_t>(x)];
    }
    /// Cuts away what is clear, but for one pixel all round.
    void Trim();
    /// Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void Bleed();
    /// Up to `most` rectangles of wholly opaque pixels, in the box's units, largest first: each the largest that the
    /// pixels left out of those before it hold, down to `leastArea` square units. A pixel counts only where `plain`,
    /// a coarser rendering of the same box, is opaque too.
    std::vector<Box> OpaqueBoxes(size_t most, double leastArea, const Raster* plain = nullptr) const;
    /// Rectangles, in the box's units, that hold every pixel that is more than faint, with at least `margin` units of
    /// the picture all round: square cells of `cell` units, merged along rows and then down. Some may be clear.
    std::vector<Box> VisibleParts(double cell, double margin) const;
    /// A convex polygon of at most `most` corners, in the box's units and within the box, that holds every pixel
    /// that is more than faint with at least `margin` units to spare; empty when there is none.
    std::vector<Point> Outline(double margin, size_t most) const;
    void Save(const std::filesystem::path& file) const;

    Box box;
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// An SVG document that has no size of its own.
class Drawing {
public:
    explicit Drawing(std::string svg) : _svg(std::move(svg)) {}

    /// A box of whole units around all that is drawn; it may be somewhat too large.
    Box Extent() const;
    Raster Render(const Box& box, double resolution) const;

private:
    std::string _svg;
};

} // namespace Vorsa
