// vorsa-bake GRAPHICS BAKED SHEET: cuts one SVG sheet into a PNG per piece, and writes their index.

#include "Raster.h"
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace Vorsa {
namespace {

constexpr int MaxSide = 2040;
constexpr double LargeArea = 300 * 300;

std::optional<std::array<double, 4>> FourNumbers(pugi::xml_attribute attribute) {
    if (!attribute) return std::nullopt;
    std::array<double, 4> numbers{};
    std::istringstream text(attribute.value());
    for (double& number : numbers)
        if (!(text >> number)) throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
    return numbers;
}

/// What the game may treat as hiding all behind it: the largest rectangles of wholly opaque pixels, several, so that
/// each tower of a skyline hides what lies behind it. Filtering blends a pixel's neighbours into it, so the edges are
/// kept off; a small rectangle hides too little to be worth its cost, and is none. The largest may be small: a small
/// picture is often stretched over a large panel.
std::vector<Box> HidingBoxes(const Raster& raster, const Raster* plain) {
    constexpr size_t Most = 8;
    constexpr double Edge = 1;
    constexpr double LeastSide = 16;
    constexpr double LeastFurtherArea = 40 * 40;
    std::vector<Box> boxes;
    constexpr double LeastArea = (LeastSide + 2 * Edge) * (LeastSide + 2 * Edge);
    for (const Box& opaque : raster.OpaqueBoxes(Most, LeastArea, plain)) {
        const Box inset{opaque.x + Edge, opaque.y + Edge, opaque.width - 2 * Edge, opaque.height - 2 * Edge};
        if (std::min(inset.width, inset.height) < LeastSide) continue;
        if (!boxes.empty() && inset.width * inset.height < LeastFurtherArea) break;
        boxes.push_back(inset);
    }
    return boxes;
}

/// The parts that hold all that a large picture shows, when drawing them instead of the whole saves enough of the
/// clear pixels that the rasteriser would blend for nothing; else none. The margin covers the plain copy's edges and
/// what filtering spreads.
std::vector<Box> WorthDrawingApart(const Raster& raster) {
    constexpr double Cell = 16;
    constexpr double Margin = 2;
    constexpr int LeastSide = 96;
    constexpr double MostShare = 0.9;
    constexpr size_t MostParts = 128;
    if (std::min(raster.width, raster.height) < LeastSide) return {};
    std::vector<Box> parts = raster.VisibleParts(Cell, Margin);
    double area = 0;
    for (const Box& part : parts) area += part.width * part.height;
    if (parts.size() > MostParts || area > MostShare * raster.box.width * raster.box.height) return {};
    return parts;
}

/// Where a picture's corners are wide clear spaces, the outline to draw instead of its rectangle, turned or not, when
/// the rasteriser would shade enough fewer pixels for it; else none. The rasteriser shades each block of 4 x 4
/// pixels that a triangle touches, so a polygon costs about its area, two pixels along its edges and four along the
/// diagonals between its triangles, which a fan of more corners has more of.
std::vector<Point> WorthOutlining(const Raster& raster) {
    constexpr double Margin = 2;
    constexpr size_t Most = 8;
    constexpr double LeastSide = 48;
    constexpr double MostShare = 0.85;
    const Box& box = raster.box;
    if (std::min(box.width, box.height) < LeastSide) return {};
    const auto cost = [](const std::vector<Point>& polygon) {
        const auto length = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
        double area = 0;
        double edges = 0;
        double diagonals = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % polygon.size()];
            area += a.x * b.y - b.x * a.y;
            edges += length(a, b);
            if (i >= 2 && i + 1 < polygon.size()) diagonals += length(polygon[0], a);
        }
        return std::abs(area) / 2 + 2 * edges + 4 * diagonals;
    };
    const std::vector<Point> outline = raster.Outline(Margin, Most);
    const std::vector<Point> rectangle{{box.x, box.y},
                                       {box.x + box.width, box.y},
                                       {box.x + box.width, box.y + box.height},
                                       {box.x, box.y + box.height}};
    if (outline.empty() || cost(outline) > MostShare * cost(rectangle)) return {};
    return outline;
}

/// Gives the piece's line of the index, with y up: bounds, borders, then the number of the rectangles that hide what
/// lies beneath and the rectangles, the number of the parts to draw and the parts, then the number of the outline's
/// corners and the corners.
std::string BakePiece(const Sheet& sheet, pugi::xml_node piece, const std::filesystem::path& file) {
    const Drawing drawing(sheet.Isolate(piece));
    const auto cut = FourNumbers(piece.attribute("data-box"));
    const Box box = cut ? Box{(*cut)[0], (*cut)[1], (*cut)[2], (*cut)[3]} : drawing.Extent();
    const double usual =
        sheet.Root().attribute("data-resolution").as_double(box.width * box.height > LargeArea ? 1 : 1.5);

    const double resolution = piece.attribute("data-resolution").as_double(usual);
    Raster raster = drawing.Render(box, resolution);
    if (!cut) raster.Trim();
    if (std::max(raster.width, raster.height) > MaxSide)
        throw std::runtime_error(fmt::format("{} x {} pixels is too large", raster.width, raster.height));
    // Small displays take a plain copy of what is baked finer, over the same box.
    const std::filesystem::path plainFile = std::filesystem::path(file).replace_extension(".1x.png");
    std::optional<Raster> plain;
    if (resolution > 1) plain = drawing.Render(raster.box, 1);
    const std::vector<Box> hiding = HidingBoxes(raster, plain ? &*plain : nullptr);
    const std::vector<Box> parts = WorthDrawingApart(raster);
    const std::vector<Point> outline = WorthOutlining(raster);
    raster.Bleed();
    raster.Save(file);
    if (plain) {
        plain->Bleed();
        plain->Save(plainFile);
    } else {
        std::filesystem::remove(plainFile);
    }

    const auto [left, top, right, bottom] =
        FourNumbers(piece.attribute("data-slice")).value_or(std::array<double, 4>{});
    const auto [x, y, width, height] = raster.box;
    std::string line =
        fmt::format("{:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g}", x, -y - height, x + width, -y, left, bottom, right, top);
    for (const std::vector<Box>* boxes : {&hiding, &parts}) {
        line += fmt::format(" {}", boxes->size());
        for (const auto& [boxX, boxY, boxWidth, boxHeight] : *boxes)
            line += fmt::format(" {:g} {:g} {:g} {:g}", boxX, -boxY - boxHeight, boxX + boxWidth, -boxY);
    }
    line += fmt::format(" {}", outline.size());
    for (const auto& [cornerX, cornerY] : outline) line += fmt::format(" {:g} {:g}", cornerX, -cornerY);
    return line;
}

void Bake(const std::filesystem::path& graphics, const std::filesystem::path& baked, const std::string& name) {
    const Sheet sheet(graphics, name);
    std::filesystem::create_directories(baked / name);
    std::string index;
    for (const pugi::xml_node piece : sheet.Pieces()) {
        const std::string id = piece.attribute("id").value();
        try {
            index += fmt::format("{} {}\n", id, BakePiece(sheet, piece, baked / name / (id + ".png")));
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}.svg: piece '{}': {}", (graphics / name).string(), id, error.what()));
        }
    }
    const std::filesystem::path indexFile = baked / (name + ".index");
    std::ofstream dependencies(baked / (name + ".d"));
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char letter : path) text += letter == ' ' ? "\\ " : std::string(1, letter);
        return text;
    };
    dependencies << escaped(indexFile) << ':';
    for (const auto& file : sheet.Files()) dependencies << ' ' << escaped(file);
    dependencies << '\n';
    if (!(std::ofstream(indexFile) << index << std::flush))
        throw std::runtime_error("cannot write " + indexFile.string());
}

} // namespace
} // namespace Vorsa

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: vorsa-bake GRAPHICS BAKED SHEET");
        Vorsa::Bake(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
