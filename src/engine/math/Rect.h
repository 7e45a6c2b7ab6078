/*
 * Describes an upright rectangle by two corners and derives size, position and overlap from them.
 * Nothing forces `min` to stay below `max`, so a result can be inside out, which IsEmpty reports.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace Vorsa {

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect Around(glm::vec2 center, glm::vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and of the height.
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside here but not in Overlaps: rectangles that merely share an edge do not
    // overlap.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // Rectangles that are apart give an empty result: x ranges 0 to 1 and 2 to 3 give min 2 and
    // max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // An empty rectangle still counts with its corners; a default one pulls in the origin.
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(glm::vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Vorsa
