#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace Vorsa {

/// Draws one picture: over the node's rectangle if the node has a size, else at its own size around its pivot.
class Image : public Graphic {
public:
    /// How the picture covers a rectangle. `Stretch` keeps a sliced picture's borders; `Tile` starts at the top left.
    enum class Mode { Stretch, Fit, Tile };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Stretch, Fit, Tile)
    /// Where a partly filled picture starts; `Clockwise` and `CounterClockwise` sweep from the top.
    enum class FillMethod { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
    BOOST_DESCRIBE_NESTED_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

    /// The rectangle that the whole picture covers, in the node's coordinates.
    Rect Area() const;

    std::optional<Rect> DrawnArea() const override { return Area(); }
    void Draw(Painter& painter) override;

    Picture picture;
    Mode mode = Mode::Stretch;
    /// The part shown, from 0 to 1. A sliced picture shrinks and keeps its ends; any other is cut.
    float fill = 1;
    FillMethod fillMethod = FillMethod::Left;

private:
    Rect FilledPart() const;
    void DrawSliced(Painter& painter, const Rect& area) const;
    void DrawTiled(Painter& painter, const Rect& area) const;
    void DrawSweep(Painter& painter, const Rect& area) const;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (picture, mode, fill, fillMethod), (), ())
};

} // namespace Vorsa
