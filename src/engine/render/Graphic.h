#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

class Painter;

/// Something that is drawn: a picture, a text, a figure, particles.
class Graphic : public Visual {
public:
    Graphic* AsGraphic() final { return this; }
    std::optional<Rect> HitArea() const override { return blocksInput ? DrawnArea() : std::nullopt; }

    /// A rectangle around all it draws, in the node's coordinates. Off screen `Draw` is not called; without a
    /// rectangle it always is.
    virtual std::optional<Rect> DrawnArea() const = 0;
    /// The painter is set to the node's coordinates and already applies `Tint`, `grey` and `additive`.
    /// Must not change the tree.
    virtual void Draw(Painter& painter) = 0;

    /// What the painter multiplies everything by.
    virtual Color Tint() const { return color; }

    Color color;
    bool grey = false;
    /// Adds its light to what lies beneath.
    bool additive = false;
    /// Catches the pointer, so that what lies beneath does not.
    bool blocksInput = false;

    BOOST_DESCRIBE_CLASS(Graphic, (Visual), (color, grey, additive, blocksInput), (), ())
};

} // namespace Vorsa
