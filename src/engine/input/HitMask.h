#pragma once

#include "engine/math/Vec2.h"

namespace Vorsa {

/// Inherited by a component that lets the pointer through parts of its node's rectangle.
class HitMask {
public:
    /// The point is in the node's coordinates.
    virtual bool Catches(glm::vec2 point) const = 0;

protected:
    ~HitMask() = default;
};

} // namespace Vorsa
