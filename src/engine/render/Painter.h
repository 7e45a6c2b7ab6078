#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Visual.h"

#include <span>

namespace Vorsa {

class Atlas;
class DrawList;
struct AtlasRegion;

/// A corner of a polygon; `uv` runs from (0, 0) at the picture's lower left corner to (1, 1).
struct Vertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color;
};

/// Turns a graphic's pictures into clipped, tinted triangles of the draw list. An empty picture draws nothing.
class Painter {
public:
    static constexpr size_t MaxCorners = 8;
    /// Of a picture's opaque rectangles, the largest this many hide what lies beneath.
    static constexpr size_t MaxHiding = 8;

    Painter(Atlas& atlas, DrawList& list) : _atlas(atlas), _list(list) {}

    /// Prepares for one graphic.
    void Begin(const DrawState& state, const Affine& nodeTransform, bool additive);
    /// From here on, coordinates are those of `Node::Position` instead of the node's own.
    void LeaveNodeSpace() { _toScreen = _state.view; }
    const Affine& ToScreen() const { return _toScreen; }
    /// A rectangle around all that can be seen, in the painter's coordinates.
    Rect VisibleArea() const { return _toScreen.Inverse() * _state.clip; }

    /// `placement` maps the picture's pixels, around its pivot, to the painter's coordinates.
    void Draw(Picture picture, const Affine& placement, Color color = {});
    /// Stretches a part of the picture over a rectangle.
    void DrawPart(Picture picture, const Rect& target, const Rect& uv, Color color = {});
    /// A convex polygon of at most `MaxCorners` corners.
    void DrawPolygon(Picture picture, std::span<const Vertex> corners);

    /// For what is packed without being a picture: glyphs.
    bool IsGrey() const { return _state.grey; }
    Atlas& GetAtlas() { return _atlas; }
    void DrawRegion(const AtlasRegion& region, const Rect& target, Color color);

private:
    using Quad = std::array<Vertex, 4>;
    /// Rectangles on the screen.
    struct Hiding {
        std::span<const Rect> Rects() const { return {rects.data(), count}; }

        std::array<Rect, MaxHiding> rects;
        size_t count = 0;
    };

    static Quad MakeQuad(const Affine& transform, const Rect& target, const Rect& uv, Color color);
    /// On the screen, what a piece of a picture hides of all drawn before it: `opaque`, in the coordinates that
    /// `transform` takes to the screen, where the piece is drawn opaque, upright and by itself; else nothing.
    Hiding HiddenBy(const Affine& transform, std::span<const Rect> opaque, Color color) const;
    /// The part `uv` of the picture over `target`, in the coordinates that `transform` takes to the screen: as the
    /// picture's parts where it has them, so that its wide clear spaces are not drawn.
    void DrawPieces(Picture picture, const Affine& transform, const Rect& target, const Rect& uv, Color color,
                    const Hiding& hiding);
    /// False when nothing of it is on screen.
    bool Emit(const AtlasRegion& region, std::span<Vertex> screenCorners, std::span<const Rect> hides = {});

    Atlas& _atlas;
    DrawList& _list;
    DrawState _state;
    Affine _toScreen;
    bool _additive = false;
};

} // namespace Vorsa
