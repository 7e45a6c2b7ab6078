/*
 * Turns one picture into painter calls that cover a rectangle in the node's coordinates. `Draw`
 * gets the whole rectangle from `Area` and the filled fraction from `FilledPart`, then picks a
 * sweep, tiles, slices or one plain piece. Targets are in node coordinates, while uv runs from 0
 * to 1 over the picture.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <numbers>

namespace Vorsa {

// With `Fit`, the smaller ratio wins, so a 200 by 100 picture in a 300 by 300 node is scaled by
// 1.5 and covers 300 by 150 around the centre.
Rect Image::Area() const {
    const Node& node = GetNode();
    if (node.Size() == glm::vec2(0)) return Affine::Scaling(node.PixelSize()) * picture.Bounds();
    const Rect bounds = node.Bounds();
    if (mode != Mode::Fit || !picture) return bounds;
    const glm::vec2 own = picture.Bounds().Size();
    return Rect::Around(bounds.Center(), own * std::min(bounds.Size().x / own.x, bounds.Size().y / own.y));
}

Rect Image::FilledPart() const {
    const float shown = std::min(fill, 1.0f);
    switch (fillMethod) {
    case FillMethod::Right: return {{1 - shown, 0}, {1, 1}};
    case FillMethod::Bottom: return {{0, 0}, {1, shown}};
    case FillMethod::Top: return {{0, 1 - shown}, {1, 1}};
    default: return {{0, 0}, {shown, 1}};
    }
}

void Image::Draw(Painter& painter) {
    const Rect area = Area();
    // The negated comparison also turns away a NaN.
    if (!picture || !(fill > 0) || area.IsEmpty()) return;
    const Rect part = FilledPart();
    const Rect filled{area.At(part.min), area.At(part.max)};
    const PictureInfo& info = picture.Info();
    // Relies on the two sweeps standing last in `FillMethod`. A full sweep takes the ordinary
    // branches below.
    if (fill < 1 && fillMethod >= FillMethod::Clockwise)
        DrawSweep(painter, area);
    else if (mode == Mode::Tile)
        DrawTiled(painter, filled);
    else if (mode == Mode::Stretch && info.sliceMin + info.sliceMax != glm::vec2(0))
        DrawSliced(painter, filled);
    else
        painter.DrawPart(picture, filled, part);
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
    const PictureInfo& info = picture.Info();
    const float pixel = GetNode().PixelSize();
    // Borders that do not fit shrink in both directions, so that round corners stay round; a bar that is running
    // empty squeezes only along its length.
    const glm::vec2 borders = glm::max((info.sliceMin + info.sliceMax) * pixel, 1e-6f);
    // `whole` is measured on the unfilled rectangle. With 20 pixel borders, a bar 100 wide that is
    // filled to 10 draws ends 5 wide, at unchanged height if the borders fit there.
    const glm::vec2 whole = glm::min(Area().Size() / borders, 1.0f);
    const glm::vec2 scale = glm::min(area.Size() / borders, std::min(whole.x, whole.y)) * pixel;
    const std::array<glm::vec2, 4> at{area.min, area.min + info.sliceMin * scale, area.max - info.sliceMax * scale,
                                      area.max};
    const glm::vec2 own = info.bounds.Size();
    const std::array<glm::vec2, 4> uv{glm::vec2(0), info.sliceMin / own, 1.0f - info.sliceMax / own, glm::vec2(1)};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            if (const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; !cell.IsEmpty())
                painter.DrawPart(picture, cell, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
}

void Image::DrawTiled(Painter& painter, const Rect& area) const {
    const glm::vec2 tile = picture.Bounds().Size() * GetNode().PixelSize();
    const Rect seen = area.Intersection(painter.VisibleArea());
    if (seen.IsEmpty()) return;
    // Columns and rows count from the top left corner.
    const glm::ivec2 first = glm::vec2(seen.min.x - area.min.x, area.max.y - seen.max.y) / tile;
    // The casts round down, as `seen` lies within `area`. With tiles 50 wide, a view from 120 to
    // 260 takes columns 2 to 5.
    const glm::ivec2 last = glm::vec2(seen.max.x - area.min.x, area.max.y - seen.min.y) / tile;
    const auto corner = [&](int column, int row) {
        return glm::vec2(area.min.x, area.max.y) + tile * glm::vec2(column, -row);
    };
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Rect whole{corner(column, row + 1), corner(column + 1, row)};
            if (const Rect cell = whole.Intersection(area); !cell.IsEmpty())
                painter.DrawPart(picture, cell, {(cell.min - whole.min) / tile, (cell.max - whole.min) / tile});
        }
    }
}

// A fan of triangles around the middle. Steps of an eighth put a vertex on each corner that the
// sweep passes, so no triangle cuts one off; 0.3 gives two full steps and one of 0.05.
void Image::DrawSweep(Painter& painter, const Rect& area) const {
    constexpr float Eighth = 0.125f;
    const float side = fillMethod == FillMethod::Clockwise ? 1 : -1;
    const auto vertexAt = [&](glm::vec2 uv) { return Vertex{area.At(uv), uv, {}}; };
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const glm::vec2 direction{side * std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge.
        return vertexAt(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int slice = 0; static_cast<float>(slice) * Eighth < fill; ++slice) {
        const float from = static_cast<float>(slice) * Eighth;
        painter.DrawPolygon(picture,
                            std::array{vertexAt(glm::vec2(0.5f)), onEdge(from), onEdge(std::min(from + Eighth, fill))});
    }
}

} // namespace Vorsa
