#pragma once

#include "engine/render/Painter.h"

#include <span>

namespace Vorsa {

/// A convex polygon being cut: each cut by a line adds at most one corner.
struct Polygon {
    static constexpr size_t Capacity = Painter::MaxCorners + 8;

    std::span<Vertex> Corners() { return {corners.data(), count}; }
    std::span<const Vertex> Corners() const { return {corners.data(), count}; }
    /// Whether three more cuts are sure to fit.
    bool HasRoom() const { return count + 4 < Capacity; }

    std::array<Vertex, Capacity> corners;
    size_t count = 0;
};

/// The corner a fraction `t` of the way from one corner to the next.
inline Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Mix(from.color, to.color, t)};
}

/// Keeps in `kept` the part where `side * (position[axis] - limit)` is not negative, interpolating what lies along
/// the cut with `Between`, and gives its count of corners: none when that part only touches the line. Any corners
/// with a `position` will do.
template <typename Corner, size_t Capacity>
size_t CutOff(std::span<const Corner> corners, int axis, float limit, float side, std::array<Corner, Capacity>& kept) {
    // Closer to the line than this, a corner only touches it.
    constexpr float Touching = 1e-3f;
    size_t count = 0;
    bool reaches = false;
    for (size_t i = 0; i < corners.size() && count + 2 <= Capacity; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        reaches = reaches || fromDepth > Touching;
        if (fromDepth >= 0) kept[count++] = from;
        if ((fromDepth < 0) == (toDepth < 0)) continue;
        kept[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    // What only touches the line is flat: it covers no pixel, and a batch that holds one can lose its neighbours.
    return reaches ? count : 0;
}

/// Keeps the part where `side * (position[axis] - limit)` is not negative; nothing when that part only touches the
/// line.
Polygon CutOff(std::span<const Vertex> corners, int axis, float limit, float side);
/// The same into `kept`, which must not hold `corners`.
void CutOff(std::span<const Vertex> corners, int axis, float limit, float side, Polygon& kept);
Rect BoundsOf(std::span<const Vertex> corners);

} // namespace Vorsa
