#pragma once

#include "engine/render/Polygon.h"

namespace Vorsa {

/// How a polygon's colour meets what lies beneath it.
enum class Blend : uint8_t {
    Alpha,
    Add,
    /// Wholly opaque: it replaces what lies beneath, which costs the rasteriser less than blending.
    Opaque,
};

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
        Blend blend = Blend::Alpha;
        std::vector<Corner> corners;
        std::vector<int> indices;
        /// The count of corners of each convex polygon, in the order drawn; each one's corners follow the last's.
        std::vector<uint8_t> sizes;
        /// For each polygon, a hash of how the shape that it was cut from looks: its page, blend, corners and what it
        /// hides. The parts of a shape share it, so that where a picture moving in front of a shape cuts it anew, its
        /// parts far from the picture are known to look as they did.
        std::vector<uint64_t> looks;
    };

    void Reset(glm::vec2 screenSize, float pixelsPerUnit);
    /// A convex polygon on the screen, with the rectangle around it; its `uv`s are the texture's. `hides` are where it
    /// covers whatever was added before it, on the screen.
    void Add(int page, Blend blend, std::span<const Vertex> corners, const Rect& bounds,
             std::span<const Rect> hides = {});
    /// Leaves out what is hidden and batches the rest. After the last `Add`, before `Batches`.
    void Finish();

    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

private:
    static constexpr int GridSide = 32;
    static constexpr int HidingGridSide = 16;
    /// Enough for the backdrops, walls, skylines and dialog frames that hide most: one bit each.
    static constexpr size_t MaxHidden = 64;

    struct Shape {
        int page = 0;
        Blend blend = Blend::Alpha;
        size_t first = 0;
        size_t count = 0;
        Rect bounds;
        /// In `_hides`.
        size_t firstHides = 0;
        size_t hidesCount = 0;
    };
    /// Cells of the hiding grid, from the lower left to the upper right one.
    struct Cells {
        glm::ivec2 min;
        glm::ivec2 max;
    };
    struct Cut {
        Polygon polygon;
        Rect bounds;
    };
    /// A part of a shape that is seen, its corners in `_cuts` or, when it was not cut, the shape's own.
    struct Seen {
        size_t shape = 0;
        std::optional<size_t> cut;
    };

    /// Adds to `_seen`, back to front, the parts of the shape that the hiding rectangles leave.
    void CutAway(size_t shape);
    /// Whether one of the hiding rectangles in the slots holds the rectangle.
    bool IsHeld(uint64_t slots, const Rect& rect) const;
    /// Those of the hiding rectangles in the slots that overlap the bounds, the largest first, so that they cut a
    /// shape into the fewest parts; gives their count.
    size_t LargestOverlapping(uint64_t slots, const Rect& bounds,
                              std::array<const Rect*, MaxHidden>& overlapping) const;
    /// Cuts each part of a shape, from `first` on, around the hidden rectangle where that pays, and drops those that
    /// it holds.
    void CutParts(size_t first, const Rect& hidden);
    /// Puts in place of the part what is left of it around the hidden rectangle: up to four convex parts, below,
    /// above, and to either side of it. False, when nothing is left.
    bool CutAround(size_t part, const Rect& hidden);
    /// The last cut takes the part's place.
    void DropCut(size_t part);
    void Hide(const Rect& hides);
    Cells CellsOf(const Rect& rect) const;
    /// Past the last cut in use; the cuts keep their memory from shape to shape.
    Cut& NewCut();
    /// Copies only the corners in use.
    static void SetCut(Cut& cut, std::span<const Vertex> corners, const Rect& bounds);
    /// The hiding rectangles that may overlap the cells, and those that may hold them.
    std::pair<uint64_t, uint64_t> HiddenNear(const Cells& cells) const;
    void Mark(size_t slot, bool hidden);
    void Append(const Shape& shape, std::span<const Vertex> corners, const Rect& bounds, uint64_t looks);
    Batch& BatchFor(int page, Blend blend, const Rect& bounds);

    std::vector<Vertex> _corners;
    std::vector<Shape> _shapes;
    std::vector<Rect> _hides;
    /// What the shapes drawn later hide, the largest kept, in the slots that `_usedSlots` marks.
    std::array<Rect, MaxHidden> _hidden;
    uint64_t _usedSlots = 0;
    /// For each cell of the hiding grid, the slots of the rectangles that overlap it.
    std::array<uint64_t, HidingGridSide * HidingGridSide> _hiddenIn{};
    /// Around all that has been hidden.
    Rect _allHidden;
    std::vector<Cut> _cuts;
    size_t _cutCount = 0;
    /// Scratch for a cut: what lies above the hiding rectangle's lower edge, the band across the rectangle, and the
    /// parts below, above and to either side of it.
    Polygon _above;
    Polygon _band;
    std::array<Polygon, 4> _sides;
    std::vector<Seen> _seen;
    std::vector<Batch> _batches;
    size_t _used = 0;
    /// For each cell of the screen, the last batch that drew into it.
    std::array<std::array<uint16_t, GridSide>, GridSide> _topBatch{};
    Affine _toGrid;
    Affine _toHidingGrid;
    Affine _toPixels;
};

/// One step of a hash that any change of one word changes: both halves of it are one to one.
inline uint64_t Mixed(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 29);
}

/// The corner a fraction `t` of the way from one corner to the next, its colour rounded.
DrawList::Corner Between(const DrawList::Corner& from, const DrawList::Corner& to, float t);

} // namespace Vorsa
