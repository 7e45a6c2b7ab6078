/*
 * Takes pictures, polygons and glyphs from a graphic's coordinates to the screen and adds them to
 * the draw list. `Begin` must come first for each graphic, since the later calls read the state
 * and transform it stores. All drawing ends in `Emit`, which maps uv into the atlas, tints and
 * clips. Pictures may also bring along screen rectangles that they hide completely.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Polygon.h"

namespace Vorsa {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};
/// A byte of alpha below full lets through what lies beneath.
constexpr float OpaqueAlpha = 1 - 0.5f / 255;

/// A transform that neither turns nor shears keeps upright rectangles upright.
bool KeepsUpright(const Affine& transform) {
    // The tolerance is relative, so the scale does not matter. A quarter turn fails the test too,
    // and is then treated like any other turn.
    constexpr float Tolerance = 1e-6f;
    return std::abs(transform.x.y) <= Tolerance * std::abs(transform.x.x) &&
           std::abs(transform.y.x) <= Tolerance * std::abs(transform.y.y);
}

/// A rectangle of the picture, in its pixels around the pivot, as a part of its uv.
Rect UvOf(const Rect& bounds, const Rect& area) {
    // With bounds from -50 to 50, an area from 0 to 50 becomes 0.5 to 1.
    return {(area.min - bounds.min) / bounds.Size(), (area.max - bounds.min) / bounds.Size()};
}

/// Where a part of the picture's uv lands when the part `uv` of it is stretched over `target`.
Rect OnTarget(const Rect& target, const Rect& uv, const Rect& part) {
    // Divides by the size of `uv`, so callers rule out an empty one first. With a target from 0 to
    // 200 showing uv 0.5 to 1, the part 0.75 to 1 lands on 100 to 200.
    return {target.At((part.min - uv.min) / uv.Size()), target.At((part.max - uv.min) / uv.Size())};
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
    // With the placement inside the transform, the picture's own bounds serve as the target and
    // its opaque rectangles need no conversion.
    const Affine transform = _toScreen * placement;
    DrawPieces(picture, transform, picture.Bounds(), WholePicture, color,
               HiddenBy(transform, picture.Info().opaque, color));
}

void Painter::DrawPart(Picture picture, const Rect& target, const Rect& uv, Color color) {
    if (!picture) return;
    std::array<Rect, MaxHiding> opaque;
    size_t count = 0;
    if (const PictureInfo& info = picture.Info(); !uv.IsEmpty()) {
        // Opaque rectangles are in picture pixels, so each is cut to the uv shown and moved onto
        // the target. If 0.2 to 0.8 is opaque and uv 0.5 to 1 covers 0 to 50, then 0 to 30 hides
        // what is beneath.
        for (const Rect& rect : std::span(info.opaque).first(std::min(info.opaque.size(), MaxHiding)))
            if (const Rect shown = UvOf(info.bounds, rect).Intersection(uv); !shown.IsEmpty())
                opaque[count++] = OnTarget(target, uv, shown);
    }
    DrawPieces(picture, _toScreen, target, uv, color, HiddenBy(_toScreen, {opaque.data(), count}, color));
}

void Painter::DrawPieces(Picture picture, const Affine& transform, const Rect& target, const Rect& uv, Color color,
                         const Hiding& hiding) {
    const AtlasRegion& region = _atlas.RegionOf(picture, _state.grey);
    const PictureInfo& info = picture.Info();
    const bool upright = KeepsUpright(transform);
    // The outline describes the whole picture, so it cannot serve a cut one. Upright pictures with
    // parts prefer the parts.
    if (!info.outline.empty() && uv == WholePicture && (info.parts.empty() || !upright)) {
        std::array<Vertex, MaxCorners> corners;
        const size_t count = std::min(info.outline.size(), MaxCorners);
        for (size_t i = 0; i < count; ++i) {
            const glm::vec2 at = (info.outline[i] - info.bounds.min) / info.bounds.Size();
            corners[i] = {transform * target.At(at), at, color};
        }
        Emit(region, std::span(corners).first(count), hiding.Rects());
        return;
    }
    // Parts that meet along a slanted line could leave gaps or overlaps where they meet.
    if (info.parts.empty() || uv.IsEmpty() || !upright) {
        Quad quad = MakeQuad(transform, target, uv, color);
        Emit(region, quad, hiding.Rects());
        return;
    }
    // The rectangles stay pending until a part is really added: if the first is off screen, the
    // second carries them.
    std::span<const Rect> hides = hiding.Rects();
    for (const Rect& part : info.parts) {
        const Rect shown = UvOf(info.bounds, part).Intersection(uv);
        if (shown.IsEmpty()) continue;
        Quad quad = MakeQuad(transform, OnTarget(target, uv, shown), shown, color);
        // What the picture hides goes with its first part, so that its other parts are not taken for hidden.
        if (Emit(region, quad, hides)) hides = {};
    }
}

Painter::Hiding Painter::HiddenBy(const Affine& transform, std::span<const Rect> opaque, Color color) const {
    Hiding hiding;
    // Light that is added or blended hides nothing, and a rectangle around a turned one would
    // claim more than is covered. The tint counts as well: an opaque picture under a tint of alpha
    // 0.5 hides nothing.
    if (opaque.empty() || _additive || (color * _state.tint).a < OpaqueAlpha || !KeepsUpright(transform)) return hiding;
    for (const Rect& rect : opaque.first(std::min(opaque.size(), MaxHiding)))
        if (const Rect onScreen = (transform * rect).Intersection(_state.clip); !onScreen.IsEmpty())
            hiding.rects[hiding.count++] = onScreen;
    return hiding;
}

// Works on a copy, as `Emit` rewrites the corners it is given. No hiding rectangles are passed on.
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

bool Painter::Emit(const AtlasRegion& region, std::span<Vertex> screenCorners, std::span<const Rect> hides) {
    const Rect bounds = BoundsOf(screenCorners);
    const Rect& clip = _state.clip;
    // Must come before the corners are changed; the result tells `DrawPieces` whether its hiding
    // rectangles were handed over.
    if (!clip.Overlaps(bounds)) return false;
    bool opaque = region.opaque && !_additive;
    for (Vertex& corner : screenCorners) {
        // Overwrites the corners in place, so the same array must not be emitted twice.
        corner.uv = region.uv.At(corner.uv);
        corner.color = corner.color * _state.tint;
        opaque = opaque && corner.color.a >= OpaqueAlpha;
    }
    // Adding wins over opaque, and a single corner below full alpha makes the whole polygon blend.
    const Blend blend = _additive ? Blend::Add : opaque ? Blend::Opaque : Blend::Alpha;
    if (clip.Contains(bounds)) {
        _list.Add(region.page, blend, screenCorners, bounds, hides);
        return true;
    }
    // Cuts at the left, right, bottom and top of the clip in turn. Each cut can add a corner to a
    // convex polygon, so a quad may end with 8.
    Polygon cut = CutOff(screenCorners, 0, clip.min.x, 1);
    cut = CutOff(cut.Corners(), 0, clip.max.x, -1);
    cut = CutOff(cut.Corners(), 1, clip.min.y, 1);
    cut = CutOff(cut.Corners(), 1, clip.max.y, -1);
    _list.Add(region.page, blend, cut.Corners(), bounds.Intersection(clip), hides);
    return true;
}

} // namespace Vorsa
