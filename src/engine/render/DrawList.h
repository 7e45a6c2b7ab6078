#pragma once

#include "engine/render/Polygon.h"

namespace Vorsa {

/// One frame's triangles in as few batches as their overlaps allow: a polygon joins an earlier batch of its texture
/// unless something drawn since may lie beneath it. What an opaque picture drawn later wholly hides is left out, or
/// cut away where the picture spans it. It keeps its memory from frame to frame.
class DrawList {
public:
    struct Corner {
        glm::vec2 position; ///< In the screen's pixels, from the top left.
        std::array<uint8_t, 4> color;
        glm::vec2 uv;
    };
    struct Batch {
        int page = 0;
        bool additive = false;
        std::vector<Corner> corners;
        std::vector<int> indices;
    };

    void Reset(glm::vec2 screenSize, float pixelsPerUnit);
    /// A convex polygon on the screen, with the rectangle around it; its `uv`s are the texture's. `hides` is where it
    /// covers whatever was added before it, on the screen; it may be empty.
    void Add(int page, bool additive, std::span<const Vertex> corners, const Rect& bounds, const Rect& hides = {});
    /// Leaves out what is hidden and batches the rest. After the last `Add`, before `Batches`.
    void Finish();

    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

private:
    static constexpr int GridSide = 32;

    struct Shape {
        int page = 0;
        bool additive = false;
        size_t first = 0;
        size_t count = 0;
        Rect bounds;
        Rect hides;
    };
    /// A part of a shape that is seen, its corners in `_cuts` or, when it was not cut, the shape's own.
    struct Seen {
        size_t shape = 0;
        std::optional<size_t> cut;
    };

    /// Adds to `_seen`, back to front, the parts of the shape that the hiding rectangles leave.
    void CutAway(size_t shape);
    void Hide(const Rect& hides);
    void Append(const Shape& shape, std::span<const Vertex> corners, const Rect& bounds);
    Batch& BatchFor(int page, bool additive, const Rect& bounds);

    std::vector<Vertex> _corners;
    std::vector<Shape> _shapes;
    /// What the shapes drawn later hide, the largest kept.
    std::vector<Rect> _hidden;
    /// Around all of them.
    Rect _allHidden;
    struct Cut {
        Polygon polygon;
        Rect bounds;
    };
    std::vector<Cut> _cuts;
    std::vector<Seen> _seen;
    std::vector<Batch> _batches;
    size_t _used = 0;
    /// For each cell of the screen, the last batch that drew into it.
    std::array<std::array<uint16_t, GridSide>, GridSide> _topBatch{};
    Affine _toGrid;
    Affine _toPixels;
};

} // namespace Vorsa
