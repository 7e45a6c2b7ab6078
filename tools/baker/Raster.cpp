/*
 * Turns SVG text into pixels with straight alpha, then reads from their alpha which rectangles and
 * polygons describe the picture. Extent measures the ink, and Render draws one box of the document
 * through librsvg and Cairo into a Raster, whose methods trim it, colour its clear rim, find its
 * shapes or write it as a PNG. Shapes are found in pixels and scaled to SVG units at the end. That
 * scale, box.width / width, serves both axes, so box, width, height and pixels have to agree.
 * Library failures surface as std::runtime_error.
 */
#include "Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Vorsa {
namespace {

// Extent alone measures against this; Render passes a viewport of the raster's own size.
constexpr RsvgRectangle Viewport{0, 0, 4096, 4096};

// Takes over the error: its text is copied before g_clear_error frees it, and a failure that left
// no error still gets a message.
void Check(bool succeeded, GError* error) {
    if (succeeded) return;
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

// Cairo stores colour already multiplied by alpha, in a native 32-bit word with alpha on top,
// while PNG wants it undivided by coverage. Adding alpha / 2 rounds to nearest: red 64 under alpha
// 128 gives (16320 + 64) / 128 = 128. A channel never exceeds its alpha in such a word, so the
// result fits a byte. Clear pixels return early, as there is nothing to divide by.
Raster::Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// The handle carries its own release, so a caller may use it as a temporary: it lives until the
// end of the full expression that holds the call.
std::shared_ptr<RsvgHandle> Parse(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    Check(handle != nullptr, error);
    return {handle, g_object_unref};
}

// In whole pixels; the default, 0 x 0, stands for nothing found.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

/// The largest rectangle of set cells. Row by row, the run of set cells above each one makes a histogram; its largest
/// rectangle is found with a stack of rising bars.
PixelRect LargestRectangle(const std::vector<uint8_t>& cells, int width, int height) {
    // The extra column stays 0. As the last bar of each row it is no higher than any other, so it
    // empties the stack and every bar gets measured.
    std::vector<int> run(static_cast<size_t>(width) + 1, 0);
    std::vector<int> rising;
    PixelRect best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(x);
            run[at] = cells[static_cast<size_t>(y) * static_cast<size_t>(width) + at] ? run[at] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // A bar leaves the stack once a bar no higher arrives at x, which bounds it on the
            // right; the bar below it on the stack bounds it on the left. For runs 2 1 2, the bar
            // of height 1 is popped at x = 3 with nothing below, so it spans 0 to 3 and its area
            // of 3 beats the 2 of either high bar. Of equal bars, the last one popped gets the
            // full width.
            while (!rising.empty() && run[static_cast<size_t>(rising.back())] >= run[static_cast<size_t>(x)]) {
                const int barHeight = run[static_cast<size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // Strictly larger, so the first of equals stays and an empty rectangle never
                // replaces the default.
                if (barHeight * (x - left) > best.width * best.height)
                    best = {left, y - barHeight + 1, x - left, barHeight};
            }
            rising.push_back(x);
        }
    }
    return best;
}

// Twice the signed area of the triangle, whose sign tells the direction of the turn. With y down,
// origin (0, 0), a (1, 0) and b (0, 1) give 1, clockwise on screen; 0 means that all three lie on
// one line.
double Cross(Point origin, Point a, Point b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The corners of the smallest convex polygon that holds the points, each turning the same way; none on a straight
/// edge.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass walks left to right along one side of the hull, the second walks back
        // along the other. Corners from before this index belong to the finished side and must not
        // be popped by the second pass.
        const size_t start = hull.size();
        for (const Point& point : points) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a pass is the first of the other one, so it would appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Where the edge that ends at `b` and the one that starts at `c`, run on, meet; none unless they meet past `b`
/// and before `c`.
std::optional<Point> MeetingPoint(Point a, Point b, Point c, Point d) {
    // Solves b + s * along = c + t * back. For a (0, 0), b (2, 0), c (3, 1), d (3, 3), both s and
    // t are 0.5 and the edges meet at (3, 0). A negative s or t would put the meeting point behind
    // b or beyond c; a denominator near 0 means parallel edges.
    const Point along{b.x - a.x, b.y - a.y};
    const Point back{c.x - d.x, c.y - d.y};
    const double denominator = along.x * back.y - along.y * back.x;
    if (std::abs(denominator) < 1e-12) return std::nullopt;
    const Point gap{c.x - b.x, c.y - b.y};
    const double s = (gap.x * back.y - gap.y * back.x) / denominator;
    const double t = (gap.x * along.y - gap.y * along.x) / denominator;
    if (s < 0 || t < 0) return std::nullopt;
    return Point{b.x + s * along.x, b.y + s * along.y};
}

} // namespace

Box Drawing::Extent() const {
    constexpr double Margin = 4;
    GError* error = nullptr;
    RsvgRectangle ink{};
    const bool measured =
        rsvg_handle_get_geometry_for_layer(Parse(_svg).get(), nullptr, &Viewport, &ink, nullptr, &error);
    Check(measured, error);
    // Even numbers, so that the origin falls on a pixel corner at the usual resolutions.
    const auto even = [](double value) { return 2 * std::ceil(value / 2); };
    // Rounding up moves the left and top edges inwards by less than 2, so more than 2 of the
    // margin of 4 remains there; the right and bottom keep at least 4. Ink from 5.5 to 15.7 gives
    // x = 2 and width 20, thus 2 to 22.
    return {even(ink.x - Margin), even(ink.y - Margin), even(ink.width + 2 * Margin), even(ink.height + 2 * Margin)};
}

Raster Drawing::Render(const Box& box, double resolution) const {
    const auto pixelsOf = [resolution](double length) {
        return std::max(1, static_cast<int>(std::lround(length * resolution)));
    };
    Raster raster{box, pixelsOf(box.width), pixelsOf(box.height), {}};
    // Cairo draws straight into this memory, which starts out clear. It is declared before the
    // surface so that it outlives it.
    std::vector<uint32_t> argb(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height));
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    // The box goes into the document: librsvg cuts translucent shapes at the viewport, whatever Cairo's transform is.
    std::string framed = _svg;
    // The document must have no viewBox yet, since XML allows an attribute once; Sheet::Isolate
    // removes it. The tag is searched for because an XML declaration may come first. Without an
    // aspect ratio to keep, the box fills the raster exactly even where its sides were rounded to
    // whole pixels.
    framed.insert(framed.find("<svg") + 4, fmt::format(R"( viewBox="{} {} {} {}" preserveAspectRatio="none")", box.x,
                                                       box.y, box.width, box.height));
    const RsvgRectangle pixels{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(Parse(framed).get(), cairo.get(), &pixels, &error);
    Check(drawn, error);
    // Finishes pending drawing before the memory is read behind Cairo's back.
    cairo_surface_flush(surface.get());
    raster.pixels.resize(argb.size());
    std::ranges::transform(argb, raster.pixels.begin(), Unpremultiplied);
    return raster;
}

void Raster::Trim() {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Any alpha above 0 counts here, even what Faint leaves out of the shapes.
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 1, width - 1));
            bottom = std::max(bottom, std::min(y + 1, height - 1));
        }
    }
    // Nothing is drawn, so the raster stays whole rather than becoming empty.
    if (right < 0) return;
    const double unit = box.width / width;
    Raster cut{{}, right - left + 1, bottom - top + 1, {}};
    // The box shrinks with the pixels, so the picture stays in place: at 15 pixels for 10 units,
    // cutting 3 columns on the left moves x by 2.
    cut.box = {box.x + left * unit, box.y + top * unit, cut.width * unit, cut.height * unit};
    for (int y = top; y <= bottom; ++y) cut.pixels.insert(cut.pixels.end(), &At(left, y), &At(right, y) + 1);
    *this = std::move(cut);
}

void Raster::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] != 0) continue;
            Pixel strongest{};
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX)
                    if (At(nearX, nearY)[3] > strongest[3]) strongest = At(nearX, nearY);
            // Alpha stays 0, so a filled pixel is never picked as the strongest neighbour of the
            // next one. The colour therefore spreads by a single pixel, whatever the order of the
            // loops.
            At(x, y) = {strongest[0], strongest[1], strongest[2], 0};
        }
    }
}

std::vector<Box> Raster::OpaqueBoxes(size_t most, double leastArea, const Raster* plain) const {
    constexpr uint8_t Opaque = 255;
    std::vector<uint8_t> open(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool opaque = At(x, y)[3] == Opaque;
            // Maps to the pixel of the coarser raster by proportion: with 15 columns against 10,
            // column 14 falls on 140 / 15 = 9.
            if (plain && opaque)
                opaque = plain->At(std::min(x * plain->width / width, plain->width - 1),
                                   std::min(y * plain->height / height, plain->height - 1))[3] == Opaque;
            open[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = opaque;
        }
    }
    const double unit = box.width / width;
    std::vector<Box> boxes;
    while (boxes.size() < most) {
        const PixelRect found = LargestRectangle(open, width, height);
        // Clearing cells can't make a larger rectangle appear, so once one is too small all later
        // ones would be too. With a positive leastArea this also ends the search when no opaque
        // cell is left.
        if (found.width * found.height * unit * unit < leastArea) break;
        boxes.push_back({box.x + found.left * unit, box.y + found.top * unit, found.width * unit, found.height * unit});
        // Taken cells are closed, which keeps the boxes from overlapping.
        for (int y = found.top; y < found.top + found.height; ++y)
            std::fill_n(&open[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(found.left)],
                        found.width, 0);
    }
    return boxes;
}

std::vector<Box> Raster::VisibleParts(double cell, double margin) const {
    const double unit = box.width / width;
    const int side = std::max(1, static_cast<int>(std::lround(cell / unit)));
    const int reach = static_cast<int>(std::ceil(margin / unit));
    // Rounded up, so a narrower last cell covers the rest: 100 pixels in cells of 24 make 5
    // columns, the last 4 pixels wide.
    const int columns = (width + side - 1) / side;
    const int rows = (height + side - 1) / side;
    // A cell also counts when something visible lies within reach outside it; that is how the
    // margin gets covered, even across a cell's border.
    const auto isSeen = [&](int column, int row) {
        for (int y = std::max(row * side - reach, 0); y < std::min((row + 1) * side + reach, height); ++y)
            for (int x = std::max(column * side - reach, 0); x < std::min((column + 1) * side + reach, width); ++x)
                if (At(x, y)[3] > Faint) return true;
        return false;
    };
    // In cells: the runs of one row, which grow down while the next row has the same.
    struct Run {
        // Right and bottom are exclusive.
        int left, right, top, bottom;
    };
    std::vector<Run> done;
    std::vector<Run> open;
    for (int row = 0; row < rows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; column < columns; ++column) {
            if (!isSeen(column, row)) continue;
            if (!runs.empty() && runs.back().right == column)
                ++runs.back().right;
            else
                runs.push_back({column, column + 1, row, row + 1});
        }
        // A run with the same ends as one still open takes over its top and removes it. What then
        // remains open has ended and is done. If rows 0 and 1 both have cells 2 to 5 and row 2 has
        // 2 to 4, the result is one part two rows high and another of one row.
        for (Run& run : runs) {
            const auto above = std::ranges::find_if(
                open, [&](const Run& other) { return other.left == run.left && other.right == run.right; });
            if (above == open.end()) continue;
            run.top = above->top;
            open.erase(above);
        }
        std::ranges::move(open, std::back_inserter(done));
        open = std::move(runs);
    }
    // Runs that reach the last row have no row after them to close them.
    std::ranges::move(open, std::back_inserter(done));
    std::vector<Box> parts;
    for (const Run& run : done) {
        const int left = run.left * side;
        const int top = run.top * side;
        const int right = std::min(run.right * side, width);
        const int bottom = std::min(run.bottom * side, height);
        parts.push_back({box.x + left * unit, box.y + top * unit, (right - left) * unit, (bottom - top) * unit});
    }
    return parts;
}

std::vector<Point> Raster::Outline(double margin, size_t most) const {
    const double unit = box.width / width;
    const double reach = margin / unit;
    const auto inside = [&](double x, double y) {
        return Point{std::clamp(x, 0.0, static_cast<double>(width)), std::clamp(y, 0.0, static_cast<double>(height))};
    };
    // The ends of each row's pixels that are more than faint, grown by the margin, are all the hull needs.
    std::vector<Point> ends;
    for (int y = 0; y < height; ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] <= Faint) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) continue;
        // Pixel x covers x to x + 1, hence the extra 1 at the right and bottom. Points beyond the
        // raster are pulled back to its edge, so the margin is narrower there.
        for (const double edge : {y - reach, y + 1 + reach}) {
            ends.push_back(inside(left - reach, edge));
            ends.push_back(inside(right + 1 + reach, edge));
        }
    }
    std::vector<Point> hull = ConvexHull(std::move(ends));
    if (hull.size() < 3) return {};
    // Fewer corners: each time the edge goes whose neighbours, run on until they meet inside the box, add least.
    constexpr double Tolerance = 1e-6;
    // Each round replaces two corners by one outside the edge between them, so the polygon only
    // grows and still holds all it held.
    while (hull.size() > most) {
        const size_t count = hull.size();
        double leastAdded = std::numeric_limits<double>::infinity();
        size_t dropped = count;
        Point corner;
        for (size_t i = 0; i < count; ++i) {
            const Point& b = hull[i];
            const Point& c = hull[(i + 1) % count];
            const std::optional<Point> meet = MeetingPoint(hull[(i + count - 1) % count], b, c, hull[(i + 2) % count]);
            if (!meet || meet->x < -Tolerance || meet->y < -Tolerance || meet->x > width + Tolerance ||
                meet->y > height + Tolerance)
                continue;
            // The area of the triangle between the edge and the meeting point: b (2, 0), c (3, 1)
            // and a meeting point of (3, 0) add 0.5.
            if (const double added = std::abs(Cross(b, *meet, c)) / 2; added < leastAdded) {
                leastAdded = added;
                dropped = i;
                // Takes back what the tolerance let through, so the corner lies within the box.
                corner = inside(meet->x, meet->y);
            }
        }
        // No edge can go, as with a rectangle, whose neighbouring edges are parallel; there is
        // then no outline rather than one with too many corners.
        if (dropped == count) return {};
        hull[dropped] = corner;
        // The edge's second corner wraps round: for the last of 9 corners it is number 0.
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((dropped + 1) % count));
    }
    std::vector<Point> outline;
    for (const Point& point : hull) outline.push_back({box.x + point.x * unit, box.y + point.y * unit});
    return outline;
}

// A row stride of 0 tells libpng that the rows are packed without gaps, as they are in pixels. The
// fast flag gives up some compression for speed.
void Raster::Save(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
}

} // namespace Vorsa
