#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// What a node inherits from its ancestors when it is drawn or hit.
struct DrawState {
    /// From the coordinates of `Node::Transform` to the screen.
    Affine view;
    /// On the screen.
    Rect clip;
    Color tint;
    bool grey = false;
    bool takesInput = true;
    SortingLayer sortingLayer = SortingLayer::Middle;
    int order = 0;
};

/// A component that takes part in drawing or hit testing while it is live.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// May change how this node and all below it are drawn; false leaves them out.
    virtual bool Modify(DrawState& /*state*/) const { return true; }
    /// Where it catches the pointer, in the node's coordinates, if anywhere.
    virtual std::optional<Rect> HitArea() const { return std::nullopt; }
    virtual class Graphic* AsGraphic() { return nullptr; }

    BOOST_DESCRIBE_CLASS(Visual, (Component), (), (), ())
};

} // namespace Vorsa
