#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace Vorsa {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};

/// Each of a rectangle's four sides can add one corner.
struct Polygon {
    std::span<Vertex> Corners() { return {corners.data(), count}; }

    std::array<Vertex, Painter::MaxCorners + 4> corners;
    size_t count = 0;
};

/// Keeps the part where `side * (position[axis] - limit)` is not negative.
Polygon CutOff(std::span<const Vertex> corners, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < corners.size() && kept.count + 2 <= kept.corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth < 0) == (toDepth < 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.corners[kept.count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                                      Mix(from.color, to.color, t)};
    }
    return kept;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

} // namespace

void Painter::Begin(const DrawState& state, const Affine& nodeTransform, bool additive) {
    _state = state;
    _toScreen = state.view * nodeTransform;
    _additive = additive;
}

Painter::Quad Painter::MakeQuad(const Affine& transform, const Rect& target, const Rect& uv, Color color) {
    return {{{transform * target.min, uv.min, color},
             {transform * glm::vec2(target.max.x, target.min.y), {uv.max.x, uv.min.y}, color},
             {transform * target.max, uv.max, color},
             {transform * glm::vec2(target.min.x, target.max.y), {uv.min.x, uv.max.y}, color}}};
}

void Painter::Draw(Picture picture, const Affine& placement, Color color) {
    if (!picture || color.a <= 0) return;
    Quad quad = MakeQuad(_toScreen * placement, picture.Bounds(), WholePicture, color);
    Emit(_atlas.RegionOf(picture, _state.grey), quad);
}

void Painter::DrawPart(Picture picture, const Rect& target, const Rect& uv, Color color) {
    if (!picture) return;
    Quad quad = MakeQuad(_toScreen, target, uv, color);
    Emit(_atlas.RegionOf(picture, _state.grey), quad);
}

void Painter::DrawPolygon(Picture picture, std::span<const Vertex> corners) {
    if (!picture || corners.size() < 3) return;
    Polygon polygon;
    for (const Vertex& corner : corners.first(std::min(corners.size(), MaxCorners)))
        polygon.corners[polygon.count++] = {_toScreen * corner.position, corner.uv, corner.color};
    Emit(_atlas.RegionOf(picture, _state.grey), polygon.Corners());
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& target, Color color) {
    Quad quad = MakeQuad(_toScreen, target, WholePicture, color);
    Emit(region, quad);
}

void Painter::Emit(const AtlasRegion& region, std::span<Vertex> screenCorners) {
    const Rect bounds = BoundsOf(screenCorners);
    const Rect& clip = _state.clip;
    if (!clip.Overlaps(bounds)) return;
    for (Vertex& corner : screenCorners) {
        corner.uv = region.uv.At(corner.uv);
        corner.color = corner.color * _state.tint;
    }
    if (clip.Contains(bounds)) {
        _list.Add(region.page, _additive, screenCorners, bounds);
        return;
    }
    Polygon cut = CutOff(screenCorners, 0, clip.min.x, 1);
    cut = CutOff(cut.Corners(), 0, clip.max.x, -1);
    cut = CutOff(cut.Corners(), 1, clip.min.y, 1);
    cut = CutOff(cut.Corners(), 1, clip.max.y, -1);
    _list.Add(region.page, _additive, cut.Corners(), bounds.Intersection(clip));
}

} // namespace Vorsa
