#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Polygon.h"

namespace Vorsa {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};

/// A transform that neither turns nor shears keeps upright rectangles upright.
bool KeepsUpright(const Affine& transform) {
    constexpr float Tolerance = 1e-6f;
    return std::abs(transform.x.y) <= Tolerance * std::abs(transform.x.x) &&
           std::abs(transform.y.x) <= Tolerance * std::abs(transform.y.y);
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
    const Affine transform = _toScreen * placement;
    Quad quad = MakeQuad(transform, picture.Bounds(), WholePicture, color);
    Emit(_atlas.RegionOf(picture, _state.grey), quad, HiddenBy(transform, picture.Info().opaque, color));
}

void Painter::DrawPart(Picture picture, const Rect& target, const Rect& uv, Color color) {
    if (!picture) return;
    Quad quad = MakeQuad(_toScreen, target, uv, color);
    Rect opaque;
    if (const Rect& bounds = picture.Bounds(); !picture.Info().opaque.IsEmpty() && !uv.IsEmpty()) {
        // The opaque rectangle in the picture's uv, and the part of it that this piece shows, on the target.
        const Rect opaqueUv{(picture.Info().opaque.min - bounds.min) / bounds.Size(),
                            (picture.Info().opaque.max - bounds.min) / bounds.Size()};
        const Rect shown = opaqueUv.Intersection(uv);
        opaque = {target.At((shown.min - uv.min) / uv.Size()), target.At((shown.max - uv.min) / uv.Size())};
    }
    Emit(_atlas.RegionOf(picture, _state.grey), quad, HiddenBy(_toScreen, opaque, color));
}

Rect Painter::HiddenBy(const Affine& transform, const Rect& opaque, Color color) const {
    // A byte of alpha below full lets through what lies beneath.
    constexpr float Opaque = 1 - 0.5f / 255;
    if (opaque.IsEmpty() || _additive || (color * _state.tint).a < Opaque || !KeepsUpright(transform)) return {};
    return (transform * opaque).Intersection(_state.clip);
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

void Painter::Emit(const AtlasRegion& region, std::span<Vertex> screenCorners, const Rect& hides) {
    const Rect bounds = BoundsOf(screenCorners);
    const Rect& clip = _state.clip;
    if (!clip.Overlaps(bounds)) return;
    for (Vertex& corner : screenCorners) {
        corner.uv = region.uv.At(corner.uv);
        corner.color = corner.color * _state.tint;
    }
    if (clip.Contains(bounds)) {
        _list.Add(region.page, _additive, screenCorners, bounds, hides);
        return;
    }
    Polygon cut = CutOff(screenCorners, 0, clip.min.x, 1);
    cut = CutOff(cut.Corners(), 0, clip.max.x, -1);
    cut = CutOff(cut.Corners(), 1, clip.min.y, 1);
    cut = CutOff(cut.Corners(), 1, clip.max.y, -1);
    _list.Add(region.page, _additive, cut.Corners(), bounds.Intersection(clip), hides);
}

} // namespace Vorsa
