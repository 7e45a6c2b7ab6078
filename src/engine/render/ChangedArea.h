#pragma once

#include "engine/render/DrawList.h"

namespace Vorsa {

/// Where a frame differs from the one drawn before it, in tiles of the screen. A tile is the same where the same
/// polygons, in the same order, may reach it: each keeps a hash of those whose bounds reach it. What changed is a
/// set of rectangles of whole tiles that do not overlap, and the frame's polygons clipped to them draw just that over
/// the last frame's picture.
class ChangedArea {
public:
    /// In screen pixels: a multiple of the rasteriser's blocks of 4 x 4, so that a polygon clipped to a tile's edge
    /// leaves no block there partly covered.
    static constexpr int TileSide = 32;

    /// Compares a frame's batches, in screen pixels, with those of the last frame compared. `everything` changes every
    /// tile, as a new size does.
    void Compare(std::span<const DrawList::Batch> batches, glm::ivec2 pixels, bool everything);
    /// What changed, in screen pixels from the top left: whole tiles, cut at the screen's edges.
    std::span<const Rect> Rects() const { return _rects; }
    bool IsEmpty() const { return _rects.empty(); }
    /// What changed, and what the frame's polygons cover, counted once for each, as shares of the screen.
    float ChangedShare() const { return _changedShare; }
    float CoveredShare() const { return _coveredShare; }
    /// Has every tile changed, as if `Compare` had been told so.
    void ChangeEverything();
    /// What the batches draw over what changed: each polygon clipped to each rectangle that it reaches, in the order
    /// drawn, with its corners scaled by `scale`. The batches are those last compared.
    void Clip(std::span<const DrawList::Batch> batches, glm::vec2 scale);
    /// After `Clip`: its batches, the rectangles of what changed where no opaque polygon covers the background, and
    /// the area of both as a share of the screen.
    std::span<const DrawList::Batch> Clipped() const { return {_clipped.data(), _clippedCount}; }
    std::span<const Rect> Bare() const { return _bare; }
    float DrawnShare() const { return _drawnShare; }

private:
    /// Gathers the changed tiles into rectangles: runs along each row, those of the same columns on rows one under
    /// the other made one.
    void GatherRects();
    /// Gives the area, on the screen, of what it appended.
    float AppendClipped(DrawList::Batch& batch, std::span<const DrawList::Corner> corners, const Rect& rect,
                        glm::vec2 scale);

    /// Marks the tiles that changed in `_rectOf` with 0 first.
    void MarkChanged(bool everything);

    glm::ivec2 _pixels{0};
    float _changedShare = 0;
    float _coveredShare = 0;
    glm::ivec2 _tiles{0};
    std::vector<uint64_t> _hashes;
    std::vector<uint64_t> _lastHashes;
    /// For each tile, the rectangle it changed in, or -1.
    std::vector<int> _rectOf;
    std::vector<Rect> _rects;
    /// For each column, the rectangle that a run of changed tiles beginning there on the row above, or on this row,
    /// belongs to, or -1.
    std::vector<int> _runsAbove;
    std::vector<int> _runsHere;
    /// For each rectangle, the last polygon clipped to it, counted from 1.
    std::vector<size_t> _lastClipped;
    std::vector<bool> _rectCovered;
    std::vector<Rect> _bare;
    std::vector<DrawList::Batch> _clipped;
    size_t _clippedCount = 0;
    float _drawnShare = 0;
};

} // namespace Vorsa
