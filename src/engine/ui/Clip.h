#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

/// Cuts its node and all below it to the upright rectangle around the node's own, for drawing and for the pointer.
class Clip : public Visual {
public:
    bool Modify(DrawState& state) const override {
        state.clip = state.clip.Intersection(state.view * GetNode().Transform() * GetNode().Bounds());
        return !state.clip.IsEmpty();
    }
};

/// Promises that all below its node lies within a rectangle, so that none of it need be visited while that is off
/// screen.
class Cull : public Visual {
public:
    bool Modify(DrawState& state) const override {
        return state.clip.Overlaps(state.view * GetNode().Transform() * Rect::Around(center, size));
    }

    glm::vec2 center{0};
    glm::vec2 size{0};

    BOOST_DESCRIBE_CLASS(Cull, (Visual), (center, size), (), ())
};

} // namespace Vorsa
