/*
 * Gathers a frame's shapes between `Reset` and `Finish`, then drops what is hidden and batches the
 * rest in two passes. The first runs from the last shape to the first, so that what later shapes
 * hide is known when an earlier one is cut, and lists the parts seen in `_seen`. The second reads
 * `_seen` backwards, which restores the drawing order, and appends each part to a batch. One
 * coarse grid narrows the search for hiding rectangles, another holds the last batch drawn in each
 * cell.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Vorsa {
namespace {

/// A shape is cut into at most this many parts.
constexpr size_t MaxParts = 40;
/// In square reference pixels: a smaller picture hides too little to be worth checking the shapes behind it against.
constexpr float LeastHidingArea = 28 * 28;

/// Calls `visit` with the slot of each bit set.
template <typename Visit> void ForEachSlot(uint64_t slots, Visit visit) {
    // Clears the lowest set bit each time: 0b1010 visits slot 1, then slot 3. `slots` is a copy,
    // so `visit` may mark and unmark slots meanwhile.
    for (; slots != 0; slots &= slots - 1) visit(static_cast<size_t>(std::countr_zero(slots)));
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); }

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// Mixes in the bytes of what is given, in two lanes of whole words that the processor mixes side by side.
template <typename Thing> uint64_t MixedIn(uint64_t hash, std::span<const Thing> things) {
    using Words = std::array<uint64_t, 2>;
    // The loop copies 16 bytes at a time, so a size that is no multiple of that would make the
    // last copy read past the end.
    static_assert(sizeof(Thing) % sizeof(Words) == 0);
    const std::span<const std::byte> bytes = std::as_bytes(things);
    // The byte count goes into the second lane, so that the length counts as well as the contents.
    uint64_t odd = Mixed(hash, bytes.size());
    for (size_t at = 0; at < bytes.size(); at += sizeof(Words)) {
        Words words{};
        std::memcpy(words.data(), &bytes[at], sizeof words);
        hash = Mixed(hash, words[0]);
        odd = Mixed(odd, words[1]);
    }
    return Mixed(hash, odd);
}

/// About what the rasteriser shades for a rectangle drawn as two triangles: it shades each block of 4 x 4 pixels that
/// a triangle touches, so the blocks partly covered along the edges and those along the diagonal, which both
/// triangles shade, count too. The weights are those that left the fewest fragments in the busiest scenes.
float ShadedFor(const Rect& rect) {
    const glm::vec2 size = rect.Size();
    // A rectangle of 30 x 40 counts as 1200 + 70 + 2 * 50 = 1370.
    return size.x * size.y + (size.x + size.y) + 2 * glm::length(size);
}

/// Whether the parts left around the hidden rectangle, below, above and to either side, cost the rasteriser less
/// than the whole part.
bool WorthCutting(const Rect& part, const Rect& hidden) {
    // The side parts are only as tall as the band that both rectangles share, as the parts below
    // and above take the full width. A hole of 10 x 10 in the middle of 100 x 100 is not worth
    // cutting: the four parts cost about 10923, the whole 10483.
    const float bandMin = std::max(part.min.y, hidden.min.y);
    const float bandMax = std::min(part.max.y, hidden.max.y);
    float parts = 0;
    if (part.min.y < hidden.min.y) parts += ShadedFor({part.min, {part.max.x, hidden.min.y}});
    if (part.max.y > hidden.max.y) parts += ShadedFor({{part.min.x, hidden.max.y}, part.max});
    if (part.min.x < hidden.min.x) parts += ShadedFor({{part.min.x, bandMin}, {hidden.min.x, bandMax}});
    if (part.max.x > hidden.max.x) parts += ShadedFor({{hidden.max.x, bandMin}, {part.max.x, bandMax}});
    return parts < ShadedFor(part);
}

} // namespace

// Positions have their origin at the screen's centre with y up, so each grid moves it to the
// middle of its cells, and `_toPixels` flips y. On a screen of 200 x 100 at 2 pixels a unit, the
// corner (-100, 50) becomes pixel (0, 0). `_topBatch` has to be cleared along with `_used`, or it
// would name batches of the last frame.
void DrawList::Reset(glm::vec2 screenSize, float pixelsPerUnit) {
    _used = 0;
    _topBatch = {};
    _corners.clear();
    _shapes.clear();
    _hides.clear();
    _toGrid = Affine::From(glm::vec2(GridSide * 0.5f), 0, float{GridSide} / screenSize);
    _toHidingGrid = Affine::From(glm::vec2(HidingGridSide * 0.5f), 0, float{HidingGridSide} / screenSize);
    _toPixels = Affine::From(screenSize * pixelsPerUnit * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

void DrawList::Add(int page, Blend blend, std::span<const Vertex> corners, const Rect& bounds,
                   std::span<const Rect> hides) {
    if (corners.size() < 3) return;
    const size_t firstHides = _hides.size();
    // Leaving out a hiding rectangle costs only drawing time, since the shape that hides is still
    // drawn over what lies there.
    std::ranges::copy_if(hides, std::back_inserter(_hides),
                         [](const Rect& rect) { return AreaOf(rect) >= LeastHidingArea; });
    _shapes.push_back({page, blend, _corners.size(), corners.size(), bounds, firstHides, _hides.size() - firstHides});
    _corners.insert(_corners.end(), corners.begin(), corners.end());
}

void DrawList::Finish() {
    _usedSlots = 0;
    _hiddenIn = {};
    _allHidden = {};
    _cutCount = 0;
    _seen.clear();
    // Each shape is cut before its own rectangles are added, so that it never hides itself.
    for (size_t shape = _shapes.size(); shape-- > 0;) {
        CutAway(shape);
        const Shape& added = _shapes[shape];
        for (const Rect& hides : std::span(_hides).subspan(added.firstHides, added.hidesCount)) Hide(hides);
    }
    // The parts of a shape follow one another.
    std::optional<size_t> lastShape;
    uint64_t looks = 0;
    // Shapes were listed front to back, so reading from the end draws them back to front.
    for (auto seen = _seen.rbegin(); seen != _seen.rend(); ++seen) {
        const Shape& shape = _shapes[seen->shape];
        const std::span<const Vertex> corners(&_corners[shape.first], shape.count);
        if (seen->shape != lastShape) {
            // Hashed from the shape's uncut corners, once for all its parts, so how it was cut
            // does not show in the hash.
            looks = Mixed(static_cast<uint64_t>(shape.page), static_cast<uint64_t>(shape.blend));
            looks = MixedIn(MixedIn(looks, corners),
                            std::span<const Rect>(_hides).subspan(shape.firstHides, shape.hidesCount));
            lastShape = seen->shape;
        }
        if (seen->cut) {
            const Cut& cut = _cuts[*seen->cut];
            Append(shape, cut.polygon.Corners(), cut.bounds, looks);
        } else {
            Append(shape, corners, shape.bounds, looks);
        }
    }
}

// Tests go from cheap to dear: the bounds of all that is hidden, then the grid's slots, then the
// rectangles themselves. A shape that one rectangle holds adds nothing to `_seen`.
void DrawList::CutAway(size_t index) {
    const Shape& shape = _shapes[index];
    if (!_allHidden.Overlaps(shape.bounds)) {
        _seen.push_back({index, std::nullopt});
        return;
    }
    const auto [near, around] = HiddenNear(CellsOf(shape.bounds));
    if (IsHeld(around, shape.bounds)) return;
    std::array<const Rect*, MaxHidden> overlapping;
    const size_t count = LargestOverlapping(near, shape.bounds, overlapping);
    if (count == 0) {
        _seen.push_back({index, std::nullopt});
        return;
    }
    // Cuts of earlier shapes stay in place below `first`, because `_seen` refers to them by index
    // until `Finish` ends.
    const size_t first = _cutCount;
    SetCut(NewCut(), {&_corners[shape.first], std::min(shape.count, Polygon::Capacity)}, shape.bounds);
    for (const Rect* hidden : std::span(overlapping).first(count)) CutParts(first, *hidden);
    for (size_t part = first; part < _cutCount; ++part) _seen.push_back({index, part});
}

bool DrawList::IsHeld(uint64_t slots, const Rect& rect) const {
    bool held = false;
    ForEachSlot(slots, [&](size_t slot) { held = held || _hidden[slot].Contains(rect); });
    return held;
}

size_t DrawList::LargestOverlapping(uint64_t slots, const Rect& bounds,
                                    std::array<const Rect*, MaxHidden>& overlapping) const {
    size_t count = 0;
    ForEachSlot(slots, [&](size_t slot) {
        if (_hidden[slot].Overlaps(bounds)) overlapping[count++] = &_hidden[slot];
    });
    std::sort(overlapping.begin(), overlapping.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Rect* a, const Rect* b) { return AreaOf(*a) > AreaOf(*b); });
    return count;
}

// `part` stays put after a drop, because the last cut has moved into its place and must be looked
// at too. A part left whole is merely drawn and then covered.
void DrawList::CutParts(size_t first, const Rect& hidden) {
    for (size_t part = first; part < _cutCount;) {
        const Rect bounds = _cuts[part].bounds;
        if (!hidden.Overlaps(bounds)) {
            ++part;
        } else if (hidden.Contains(bounds)) {
            // A cut puts up to four parts in place of one, so it needs room for three more: with
            // 37 parts it may go ahead, with 38 it may not.
            DropCut(part);
        } else if (!WorthCutting(bounds, hidden) || !_cuts[part].polygon.HasRoom() ||
                   _cutCount - first + 3 > MaxParts) {
            ++part;
        } else if (CutAround(part, hidden)) {
            ++part;
        } else {
            DropCut(part);
        }
    }
}

// The parts do not overlap: around a hole from 4 to 6 in a square from 0 to 10, they are two of 10
// x 4 and two of 4 x 2, 96 in area.
bool DrawList::CutAround(size_t part, const Rect& hidden) {
    // Only the edges of the hidden rectangle that cross the part cut it.
    const Rect bounds = _cuts[part].bounds;
    // This points into `_cuts`, so all sides are cut into scratch polygons before `SetCut`
    // overwrites the part or `NewCut` moves the vector's memory.
    const std::span<const Vertex> corners = _cuts[part].polygon.Corners();
    std::span<const Vertex> band = corners;
    // A side that is not cut this time would otherwise keep its corners from the last call.
    for (Polygon& side : _sides) side.count = 0;
    if (bounds.min.y < hidden.min.y) {
        CutOff(corners, 1, hidden.min.y, -1, _sides[0]);
        CutOff(corners, 1, hidden.min.y, 1, _above);
        band = _above.Corners();
    }
    if (bounds.max.y > hidden.max.y) {
        CutOff(corners, 1, hidden.max.y, 1, _sides[1]);
        CutOff(band, 1, hidden.max.y, -1, _band);
        band = _band.Corners();
    }
    if (bounds.min.x < hidden.min.x) CutOff(band, 0, hidden.min.x, -1, _sides[2]);
    if (bounds.max.x > hidden.max.x) CutOff(band, 0, hidden.max.x, 1, _sides[3]);
    size_t kept = 0;
    for (const Polygon& side : _sides) {
        // Bounds may reach past the hidden rectangle where a slanted polygon does not, which
        // leaves a side without area.
        if (side.count < 3) continue;
        SetCut(kept++ == 0 ? _cuts[part] : NewCut(), side.Corners(), BoundsOf(side.Corners()));
    }
    return kept > 0;
}

void DrawList::DropCut(size_t part) {
    const Cut& last = _cuts[--_cutCount];
    if (part != _cutCount) SetCut(_cuts[part], last.polygon.Corners(), last.bounds);
}

// Keeps the rectangles that hide most. One already held adds nothing, and those that the new one
// holds give up their slots. When all slots are taken, the smallest makes way, but only for a
// larger one.
void DrawList::Hide(const Rect& hides) {
    const Cells cells = CellsOf(hides);
    const auto [near, around] = HiddenNear(cells);
    if (IsHeld(around, hides)) return;
    ForEachSlot(near, [&](size_t slot) {
        if (hides.Contains(_hidden[slot])) Mark(slot, false);
    });
    if (_usedSlots == ~uint64_t{0}) {
        size_t smallest = 0;
        for (size_t slot = 1; slot < MaxHidden; ++slot)
            if (AreaOf(_hidden[slot]) < AreaOf(_hidden[smallest])) smallest = slot;
        if (AreaOf(_hidden[smallest]) >= AreaOf(hides)) return;
        Mark(smallest, false);
    }
    // The lowest free slot: 0b0111 gives 3. One is free by now, as a full set has just lost its
    // smallest.
    const size_t slot = static_cast<size_t>(std::countr_one(_usedSlots));
    _hidden[slot] = hides;
    Mark(slot, true);
    // It does not shrink when a rectangle is dropped, so it may be too large; the grid and the
    // exact tests still decide.
    _allHidden = _allHidden.IsEmpty() ? hides : _allHidden.Union(hides);
}

// Growing the vector may move every cut, so references taken before this call must not be used
// after it.
DrawList::Cut& DrawList::NewCut() {
    if (_cutCount == _cuts.size()) _cuts.emplace_back();
    return _cuts[_cutCount++];
}

void DrawList::SetCut(Cut& cut, std::span<const Vertex> corners, const Rect& bounds) {
    cut.polygon.count = corners.size();
    std::ranges::copy(corners, cut.polygon.corners.begin());
    cut.bounds = bounds;
}

// What lies off the screen is clamped to the edge cells. Sharing a cell therefore only makes a
// rectangle a candidate.
DrawList::Cells DrawList::CellsOf(const Rect& rect) const {
    const auto cellOf = [this](glm::vec2 point) {
        return glm::ivec2(glm::clamp(_toHidingGrid * point, 0.0f, HidingGridSide - 1.0f));
    };
    return {cellOf(rect.min), cellOf(rect.max)};
}

// Cells with slots 0b011 and 0b010 give 0b011 as near and 0b010 as around.
std::pair<uint64_t, uint64_t> DrawList::HiddenNear(const Cells& cells) const {
    // A rectangle that holds another overlaps every cell that the other overlaps.
    uint64_t near = 0;
    uint64_t around = _usedSlots;
    for (int y = cells.min.y; y <= cells.max.y; ++y) {
        for (int x = cells.min.x; x <= cells.max.x; ++x) {
            const uint64_t slots = _hiddenIn[static_cast<size_t>(y * HidingGridSide + x)];
            near |= slots;
            around &= slots;
        }
    }
    return {near, around};
}

// Finds the cells from `_hidden[slot]`, so the rectangle must be stored before it is marked and
// unmarked before it is replaced.
void DrawList::Mark(size_t slot, bool hidden) {
    const uint64_t bit = uint64_t{1} << slot;
    const Cells cells = CellsOf(_hidden[slot]);
    for (int y = cells.min.y; y <= cells.max.y; ++y) {
        for (int x = cells.min.x; x <= cells.max.x; ++x) {
            uint64_t& slots = _hiddenIn[static_cast<size_t>(y * HidingGridSide + x)];
            slots = hidden ? slots | bit : slots & ~bit;
        }
    }
    _usedSlots = hidden ? _usedSlots | bit : _usedSlots & ~bit;
}

void DrawList::Append(const Shape& shape, std::span<const Vertex> corners, const Rect& bounds, uint64_t looks) {
    Batch& batch = BatchFor(shape.page, shape.blend, bounds);
    const int first = static_cast<int>(batch.corners.size());
    for (const auto& [position, uv, color] : corners)
        batch.corners.push_back(
            {_toPixels * position, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, uv});
    // A fan from the first corner, which suits convex polygons only: four corners give 0, 1, 2 and
    // 0, 2, 3.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    batch.sizes.push_back(static_cast<uint8_t>(corners.size()));
    batch.looks.push_back(looks);
}

DrawList::Batch& DrawList::BatchFor(int page, Blend blend, const Rect& bounds) {
    const auto cellOf = [this](glm::vec2 point) {
        return glm::uvec2(glm::clamp(_toGrid * point, 0.0f, GridSide - 1.0f));
    };
    const glm::uvec2 min = cellOf(bounds.min);
    const glm::uvec2 max = cellOf(bounds.max);

    // The search begins at the latest batch in any cell touched, as joining an earlier one could
    // put the polygon beneath what it should cover. With pages A, B, A in batches 0 to 2, a
    // polygon of page A over batch 1 joins batch 2.
    uint16_t index = 0;
    for (unsigned y = min.y; y <= max.y; ++y)
        for (unsigned x = min.x; x <= max.x; ++x) index = std::max(index, _topBatch[y][x]);
    while (index < _used && (_batches[index].page != page || _batches[index].blend != blend)) ++index;
    // The index is never below what these cells held, so it only rises. Without a match it equals
    // `_used`, the batch about to be made.
    for (unsigned y = min.y; y <= max.y; ++y)
        for (unsigned x = min.x; x <= max.x; ++x) _topBatch[y][x] = index;

    if (index < _used) return _batches[index];
    // Batches from earlier frames are emptied and used again, which keeps their memory.
    if (_used == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.page = page;
    batch.blend = blend;
    batch.corners.clear();
    batch.indices.clear();
    batch.sizes.clear();
    batch.looks.clear();
    return batch;
}

DrawList::Corner Between(const DrawList::Corner& from, const DrawList::Corner& to, float t) {
    // A coordinate that both share is kept exactly, so that a cut across an upright edge leaves it where it was.
    DrawList::Corner between{from.position + (to.position - from.position) * t, {}, glm::mix(from.uv, to.uv, t)};
    // Channels are mixed as floats and rounded: from 10 to 20 at 0.25 is 12.5, which gives 13.
    for (size_t channel = 0; channel < between.color.size(); ++channel)
        between.color[channel] = static_cast<uint8_t>(
            std::lround(glm::mix(static_cast<float>(from.color[channel]), static_cast<float>(to.color[channel]), t)));
    return between;
}

} // namespace Vorsa
