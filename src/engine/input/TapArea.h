#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

/// An invisible rectangle that catches the pointer, in the world or on the screen: the node's own, unless it has a
/// size.
class TapArea : public Visual {
public:
    std::optional<Rect> HitArea() const override {
        return size == glm::vec2(0) ? GetNode().Bounds() : Rect::Around(center, size);
    }

    glm::vec2 center{0};
    glm::vec2 size{0};

    BOOST_DESCRIBE_CLASS(TapArea, (Visual), (center, size), (), ())
};

} // namespace Vorsa
