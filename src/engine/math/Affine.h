#pragma once

#include "engine/math/Rect.h"

#include <cmath>

namespace Vorsa {

/// A 2D transform, given by where it puts the two axes and the origin.
struct Affine {
    glm::vec2 x{1, 0};
    glm::vec2 y{0, 1};
    glm::vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(glm::vec2 position, float degrees = 0, glm::vec2 scale = glm::vec2(1)) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {glm::vec2(cosine, sine) * scale.x, glm::vec2(-sine, cosine) * scale.y, position};
    }
    static Affine Scaling(float factor) { return {{factor, 0}, {0, factor}, {0, 0}}; }

    glm::vec2 Direction(glm::vec2 v) const { return x * v.x + y * v.y; }
    glm::vec2 operator*(glm::vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }

    /// The upright rectangle around the transformed one.
    Rect operator*(const Rect& rect) const {
        const glm::vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A transform that flattens the plane has no inverse; it gives one that maps everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return Scaling(0);
        Affine inverse{glm::vec2(y.y, -x.y) / determinant, glm::vec2(-y.x, x.x) / determinant, {0, 0}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace Vorsa
