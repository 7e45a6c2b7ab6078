#include "engine/render/DrawList.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// Enough for the backdrops, walls and dialog frames that hide most; checking a shape against each costs a little.
constexpr size_t MaxHidden = 32;
/// A shape is cut into at most this many parts.
constexpr size_t MaxParts = 40;
/// In square reference pixels: a smaller picture hides too little to be worth checking the shapes behind it against.
constexpr float LeastHidingArea = 48 * 48;
/// In square reference pixels: cutting away less than this saves less than the parts cost.
constexpr float LeastHiddenArea = 32 * 32;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); }

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

} // namespace

void DrawList::Reset(glm::vec2 screenSize, float pixelsPerUnit) {
    _used = 0;
    _topBatch = {};
    _corners.clear();
    _shapes.clear();
    _toGrid = Affine::From(glm::vec2(GridSide * 0.5f), 0, float{GridSide} / screenSize);
    _toPixels = Affine::From(screenSize * pixelsPerUnit * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

void DrawList::Add(int page, bool additive, std::span<const Vertex> corners, const Rect& bounds, const Rect& hides) {
    if (corners.size() < 3) return;
    _shapes.push_back(
        {page, additive, _corners.size(), corners.size(), bounds, AreaOf(hides) < LeastHidingArea ? Rect{} : hides});
    _corners.insert(_corners.end(), corners.begin(), corners.end());
}

void DrawList::Finish() {
    _hidden.clear();
    _allHidden = {};
    _cuts.clear();
    _seen.clear();
    for (size_t shape = _shapes.size(); shape-- > 0;) {
        CutAway(shape);
        if (!_shapes[shape].hides.IsEmpty()) Hide(_shapes[shape].hides);
    }
    for (auto seen = _seen.rbegin(); seen != _seen.rend(); ++seen) {
        const Shape& shape = _shapes[seen->shape];
        if (seen->cut) {
            const Cut& cut = _cuts[*seen->cut];
            Append(shape, cut.polygon.Corners(), cut.bounds);
        } else {
            Append(shape, {&_corners[shape.first], shape.count}, shape.bounds);
        }
    }
}

void DrawList::CutAway(size_t index) {
    const Shape& shape = _shapes[index];
    bool overlaps = false;
    if (_allHidden.Overlaps(shape.bounds)) {
        for (const Rect& hidden : _hidden) {
            if (hidden.Contains(shape.bounds)) return;
            overlaps = overlaps || hidden.Overlaps(shape.bounds);
        }
    }
    if (!overlaps) {
        _seen.push_back({index, std::nullopt});
        return;
    }
    const size_t first = _cuts.size();
    Cut& whole = _cuts.emplace_back();
    whole.polygon.count = std::min(shape.count, Polygon::Capacity);
    std::copy_n(&_corners[shape.first], whole.polygon.count, whole.polygon.corners.begin());
    whole.bounds = shape.bounds;
    const auto drop = [&](size_t part) {
        _cuts[part] = _cuts.back();
        _cuts.pop_back();
    };
    for (const Rect& hidden : _hidden) {
        for (size_t part = first; part < _cuts.size();) {
            const Rect bounds = _cuts[part].bounds;
            if (!hidden.Overlaps(bounds)) {
                ++part;
                continue;
            }
            if (hidden.Contains(bounds)) {
                drop(part);
                continue;
            }
            // What is left of the part around the hidden rectangle: up to four convex parts, below, above, and to
            // either side of it. A small overlap is not worth the corners.
            if (AreaOf(hidden.Intersection(bounds)) < LeastHiddenArea || !_cuts[part].polygon.HasRoom() ||
                _cuts.size() - first + 3 > MaxParts) {
                ++part;
                continue;
            }
            const std::span<const Vertex> corners = _cuts[part].polygon.Corners();
            const Polygon band = CutOff(CutOff(corners, 1, hidden.min.y, 1).Corners(), 1, hidden.max.y, -1);
            const std::array sides{CutOff(corners, 1, hidden.min.y, -1), CutOff(corners, 1, hidden.max.y, 1),
                                   CutOff(band.Corners(), 0, hidden.min.x, -1),
                                   CutOff(band.Corners(), 0, hidden.max.x, 1)};
            size_t kept = 0;
            for (const Polygon& side : sides) {
                if (side.count < 3) continue;
                const Cut cut{side, BoundsOf(side.Corners())};
                if (kept++ == 0)
                    _cuts[part] = cut;
                else
                    _cuts.push_back(cut);
            }
            if (kept == 0) {
                drop(part);
                continue;
            }
            ++part;
        }
    }
    for (size_t part = first; part < _cuts.size(); ++part) _seen.push_back({index, part});
}

void DrawList::Hide(const Rect& hides) {
    if (std::ranges::any_of(_hidden, [&](const Rect& hidden) { return hidden.Contains(hides); })) return;
    std::erase_if(_hidden, [&](const Rect& hidden) { return hides.Contains(hidden); });
    // The largest first, so that they cut shapes into the fewest parts.
    const auto place =
        std::ranges::find_if(_hidden, [&](const Rect& hidden) { return AreaOf(hidden) < AreaOf(hides); });
    if (_hidden.size() == MaxHidden) {
        if (place == _hidden.end()) return;
        _hidden.pop_back();
    }
    _hidden.insert(place, hides);
    _allHidden = _allHidden.IsEmpty() ? hides : _allHidden.Union(hides);
}

void DrawList::Append(const Shape& shape, std::span<const Vertex> corners, const Rect& bounds) {
    Batch& batch = BatchFor(shape.page, shape.additive, bounds);
    const int first = static_cast<int>(batch.corners.size());
    for (const auto& [position, uv, color] : corners)
        batch.corners.push_back(
            {_toPixels * position, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, uv});
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
}

DrawList::Batch& DrawList::BatchFor(int page, bool additive, const Rect& bounds) {
    const auto cellOf = [this](glm::vec2 point) {
        return glm::uvec2(glm::clamp(_toGrid * point, 0.0f, GridSide - 1.0f));
    };
    const glm::uvec2 min = cellOf(bounds.min);
    const glm::uvec2 max = cellOf(bounds.max);

    uint16_t index = 0;
    for (unsigned y = min.y; y <= max.y; ++y)
        for (unsigned x = min.x; x <= max.x; ++x) index = std::max(index, _topBatch[y][x]);
    while (index < _used && (_batches[index].page != page || _batches[index].additive != additive)) ++index;
    for (unsigned y = min.y; y <= max.y; ++y)
        for (unsigned x = min.x; x <= max.x; ++x) _topBatch[y][x] = index;

    if (index < _used) return _batches[index];
    if (_used == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.page = page;
    batch.additive = additive;
    batch.corners.clear();
    batch.indices.clear();
    return batch;
}

} // namespace Vorsa
