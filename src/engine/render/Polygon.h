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

/// Keeps the part where `side * (position[axis] - limit)` is not negative, interpolating what lies along the cut;
/// nothing when that part only touches the line.
Polygon CutOff(std::span<const Vertex> corners, int axis, float limit, float side);
/// The same into `kept`, which must not hold `corners`.
void CutOff(std::span<const Vertex> corners, int axis, float limit, float side, Polygon& kept);
Rect BoundsOf(std::span<const Vertex> corners);

} // namespace Vorsa
