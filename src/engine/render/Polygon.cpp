#include "engine/render/Polygon.h"

namespace Vorsa {

Polygon CutOff(std::span<const Vertex> corners, int axis, float limit, float side) {
    Polygon kept;
    CutOff(corners, axis, limit, side, kept);
    return kept;
}

void CutOff(std::span<const Vertex> corners, int axis, float limit, float side, Polygon& kept) {
    // Closer to the line than this, a corner only touches it.
    constexpr float Touching = 1e-3f;
    kept.count = 0;
    bool reaches = false;
    for (size_t i = 0; i < corners.size() && kept.count + 2 <= kept.corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        reaches = reaches || fromDepth > Touching;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth < 0) == (toDepth < 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.corners[kept.count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                                      Mix(from.color, to.color, t)};
    }
    // What only touches the line is flat: it covers no pixel, and a batch that holds one can lose its neighbours.
    if (!reaches) kept.count = 0;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

} // namespace Vorsa
