/*
 * Fits the header's cutting template to vertices held in a polygon's own array.
 */
#include "engine/render/Polygon.h"

namespace Vorsa {

Polygon CutOff(std::span<const Vertex> corners, int axis, float limit, float side) {
    Polygon kept;
    CutOff(corners, axis, limit, side, kept);
    return kept;
}

void CutOff(std::span<const Vertex> corners, int axis, float limit, float side, Polygon& kept) {
    kept.count = CutOff(corners, axis, limit, side, kept.corners);
}

Rect BoundsOf(std::span<const Vertex> corners) {
    // Starting from the first corner keeps the origin from stretching the box; there must be at
    // least one corner.
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

} // namespace Vorsa
