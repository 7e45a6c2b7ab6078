#pragma once

#include "engine/render/DrawList.h"

namespace Vorsa {

/// Where a frame differs from the one drawn before it, in tiles of the screen. A tile is the same where the same
/// polygons, in the same order, may reach its pixels on the target drawn on: each keeps a hash of them. Its edges are
/// whole pixels of the target, so that each of those pixels lies in one tile, and what is clipped to the tiles shades
/// just the pixels that the whole polygons do. It also knows which tiles a kept picture holds as they are now. A kind
/// of tile is selected as a set of rectangles of whole tiles that do not overlap, and the frame's polygons clipped to
/// them draw just that.
class ChangedArea {
public:
    /// In screen pixels, where a pixel of the screen is one of the target's. On the target, a tile's side is the
    /// multiple of the rasteriser's blocks of 4 x 4 nearest to this many of the screen's pixels, so that a polygon
    /// clipped to a tile's edge leaves no block there partly covered.
    static constexpr int TileSide = 16;

    enum class Tiles : uint8_t {
        Changed,
        Unchanged,
        /// Unchanged, but not held by the kept picture.
        Unheld,
    };
    /// What the batches draw over the rectangles selected: each polygon clipped to each rectangle that it reaches, in
    /// the order drawn; the rectangles where no opaque polygon covers the background; and the area of both as a
    /// share of the screen.
    struct Clipping {
        std::span<const DrawList::Batch> Batches() const { return {batches.data(), count}; }

        std::vector<DrawList::Batch> batches;
        size_t count = 0;
        std::vector<Rect> bare;
        float drawnShare = 0;
    };

    /// Compares a frame's batches, in screen pixels, with those of the last frame compared, and selects the changed
    /// tiles. On the target, a pixel of the screen is `scale` of its own. `everything` changes every tile, as a new
    /// size does.
    void Compare(std::span<const DrawList::Batch> batches, glm::ivec2 pixels, float scale, bool everything);
    void Select(Tiles tiles);
    /// What is selected, in screen pixels from the top left: whole tiles, cut at the screen's edges. Scaled to the
    /// target, their edges within the screen are whole pixels.
    std::span<const Rect> Rects() const { return _rects; }
    bool IsEmpty() const { return _rects.empty(); }
    /// What changed, and what the frame's polygons cover, counted once for each, as shares of the screen.
    float ChangedShare() const { return _changedShare; }
    float CoveredShare() const { return _coveredShare; }
    /// Clips the batches last compared to what is selected, their corners then moved by `toTarget`.
    void Clip(std::span<const DrawList::Batch> batches, const Affine& toTarget, Clipping& clipping);
    /// The kept picture now holds every tile that has not changed, or none.
    void HoldUnchanged();
    void HoldNothing();

private:
    /// Gathers the tiles marked in `_rectOf` into rectangles: runs along each row, those of the same columns on rows
    /// one under the other made one.
    void GatherRects();
    /// Gives the area, on the screen, of what it appended.
    float AppendClipped(DrawList::Batch& batch, std::span<const DrawList::Corner> corners, const Rect& rect,
                        const Affine& toTarget);

    glm::ivec2 _pixels{0};
    float _scale = 1;
    /// A tile's side, and the screen, in the target's pixels.
    float _side = TileSide;
    glm::vec2 _extent{0};
    float _changedShare = 0;
    float _coveredShare = 0;
    glm::ivec2 _tiles{0};
    std::vector<uint64_t> _hashes;
    std::vector<uint64_t> _lastHashes;
    /// For each tile, whether it changed, and whether the kept picture holds it.
    std::vector<bool> _changed;
    std::vector<bool> _held;
    /// For each tile, the rectangle selected that holds it, or -1.
    std::vector<int> _rectOf;
    std::vector<Rect> _rects;
    /// For each column, the rectangle that a run of changed tiles beginning there on the row above, or on this row,
    /// belongs to, or -1.
    std::vector<int> _runsAbove;
    std::vector<int> _runsHere;
    /// For each rectangle, the last polygon clipped to it, counted from 1.
    std::vector<size_t> _lastClipped;
    std::vector<bool> _rectCovered;
};

} // namespace Vorsa
