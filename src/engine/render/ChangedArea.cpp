#include "engine/render/ChangedArea.h"

namespace Vorsa {
namespace {

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

float AreaOf(std::span<const DrawList::Corner> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 from = corners[i].position;
        const glm::vec2 to = corners[(i + 1) % corners.size()].position;
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) * 0.5f;
}

/// Calls `visit` with the corners of each polygon of the batch, in the order drawn, and its index.
template <typename Visit> void ForEachPolygon(const DrawList::Batch& batch, Visit visit) {
    size_t first = 0;
    for (size_t polygon = 0; polygon < batch.sizes.size(); ++polygon) {
        visit(std::span(batch.corners).subspan(first, batch.sizes[polygon]), polygon);
        first += batch.sizes[polygon];
    }
}

/// Calls `visit` with the index of each tile that a convex polygon reaches, of the screen's `tiles`: row by row, those
/// of the columns that its part within the row spans. A polygon shades the pixels whose middles it holds.
template <typename Visit>
void ForEachTileReached(std::span<const DrawList::Corner> corners, glm::ivec2 tiles, glm::vec2 screen, Visit visit) {
    constexpr float Side = ChangedArea::TileSide;
    glm::vec2 min = corners.front().position;
    glm::vec2 max = min;
    for (const DrawList::Corner& corner : corners.subspan(1)) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    // Off the screen, or not a number: it reaches no pixel.
    if (!(max.x >= 0 && max.y >= 0 && min.x < screen.x && min.y < screen.y)) return;
    // The tiles of the first and the last pixel whose middles lie within a span, with a little to spare for rounding;
    // none when no middle does.
    const auto tilesOf = [](float from, float to, int count) {
        constexpr float Spare = 0.01f;
        const float first = std::ceil(from - 0.5f - Spare) + 0.5f;
        const float last = std::floor(to - 0.5f + Spare) + 0.5f;
        if (first > last) return glm::ivec2(0, -1);
        const auto tileOf = [&](float at) { return std::clamp(static_cast<int>(std::floor(at / Side)), 0, count - 1); };
        return glm::ivec2(tileOf(first), tileOf(last));
    };
    const glm::ivec2 rows = tilesOf(min.y, max.y, tiles.y);
    const int firstRow = rows.x;
    const int lastRow = rows.y;
    for (int row = firstRow; row <= lastRow; ++row) {
        glm::vec2 span(min.x, max.x);
        if (firstRow != lastRow) {
            // Where the edges run within the row.
            const float top = static_cast<float>(row) * Side;
            const float bottom = top + Side;
            span = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
            for (size_t i = 0; i < corners.size(); ++i) {
                const glm::vec2 from = corners[i].position;
                const glm::vec2 to = corners[(i + 1) % corners.size()].position;
                glm::vec2 along(0, 1);
                if (from.y != to.y) {
                    const float a = (top - from.y) / (to.y - from.y);
                    const float b = (bottom - from.y) / (to.y - from.y);
                    along = {std::max(0.0f, std::min(a, b)), std::min(1.0f, std::max(a, b))};
                    if (along.x > along.y) continue;
                } else if (from.y < top || from.y > bottom) {
                    continue;
                }
                const float x0 = glm::mix(from.x, to.x, along.x);
                const float x1 = glm::mix(from.x, to.x, along.y);
                span = {std::min({span.x, x0, x1}), std::max({span.y, x0, x1})};
            }
            if (span.x > span.y) continue;
        }
        if (span.y < 0 || span.x >= screen.x) continue;
        const glm::ivec2 columns = tilesOf(span.x, span.y, tiles.x);
        for (int column = columns.x; column <= columns.y; ++column) visit(row * tiles.x + column);
    }
}

} // namespace

void ChangedArea::Compare(std::span<const DrawList::Batch> batches, glm::ivec2 pixels, bool everything) {
    everything = everything || pixels != _pixels;
    _pixels = pixels;
    _tiles = (pixels + TileSide - 1) / TileSide;
    const auto count = static_cast<size_t>(_tiles.x * _tiles.y);
    _hashes.assign(count, 0);
    float covered = 0;
    for (const DrawList::Batch& batch : batches) {
        ForEachPolygon(batch, [&](std::span<const DrawList::Corner> corners, size_t polygon) {
            const uint64_t hash = batch.looks[polygon];
            bool reaches = false;
            ForEachTileReached(corners, _tiles, _pixels, [&](int index) {
                uint64_t& tile = _hashes[static_cast<size_t>(index)];
                tile = Mixed(tile, hash);
                reaches = true;
            });
            if (reaches) covered += AreaOf(corners);
        });
    }
    _coveredShare = covered / static_cast<float>(_pixels.x * _pixels.y);
    everything = everything || _lastHashes.size() != count;
    _changed.assign(count, true);
    if (!everything)
        for (size_t tile = 0; tile < count; ++tile) _changed[tile] = _hashes[tile] != _lastHashes[tile];
    if (_held.size() != count) _held.assign(count, false);
    std::swap(_hashes, _lastHashes);
    Select(Tiles::Changed);
    _changedShare = _selectedShare;
}

void ChangedArea::Select(Tiles tiles) {
    const size_t count = _changed.size();
    _rectOf.assign(count, -1);
    for (size_t tile = 0; tile < count; ++tile) {
        const bool changed = _changed[tile];
        const bool wanted = tiles == Tiles::Changed     ? changed
                            : tiles == Tiles::Unchanged ? !changed
                                                        : !changed && !_held[tile];
        if (wanted) _rectOf[tile] = 0;
    }
    GatherRects();
    float selected = 0;
    for (const Rect& rect : _rects) selected += AreaOf(rect);
    _selectedShare = selected / static_cast<float>(_pixels.x * _pixels.y);
}

void ChangedArea::HoldUnchanged() {
    for (size_t tile = 0; tile < _held.size(); ++tile) _held[tile] = !_changed[tile];
}

void ChangedArea::HoldNothing() { _held.assign(_held.size(), false); }

void ChangedArea::GatherRects() {
    _rects.clear();
    std::vector<int>& above = _runsAbove;
    std::vector<int>& here = _runsHere;
    above.assign(static_cast<size_t>(_tiles.x), -1);
    here.resize(above.size());
    const glm::vec2 screen(_pixels);
    for (int y = 0; y < _tiles.y; ++y) {
        std::ranges::fill(here, -1);
        int* const row = &_rectOf[static_cast<size_t>(y * _tiles.x)];
        for (int x = 0; x < _tiles.x;) {
            if (row[x] < 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < _tiles.x && row[end] >= 0) ++end;
            const glm::vec2 min = glm::vec2(x, y) * float{TileSide};
            const glm::vec2 max = glm::min(glm::vec2(end, y + 1) * float{TileSide}, screen);
            int index = above[static_cast<size_t>(x)];
            if (index >= 0 && _rects[static_cast<size_t>(index)].max.x == max.x) {
                _rects[static_cast<size_t>(index)].max.y = max.y;
            } else {
                index = static_cast<int>(_rects.size());
                _rects.push_back({min, max});
            }
            here[static_cast<size_t>(x)] = index;
            std::fill(row + x, row + end, index);
            x = end;
        }
        std::swap(above, here);
    }
}

void ChangedArea::Clip(std::span<const DrawList::Batch> batches, glm::vec2 scale, Clipping& clipping) {
    if (clipping.batches.size() < batches.size()) clipping.batches.resize(batches.size());
    _lastClipped.assign(_rects.size(), 0);
    _rectCovered.assign(_rects.size(), false);
    size_t polygon = 0;
    float drawn = 0;
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        DrawList::Batch& clipped = clipping.batches[index];
        clipped.page = batch.page;
        clipped.blend = batch.blend;
        clipped.corners.clear();
        clipped.indices.clear();
        clipped.sizes.clear();
        ForEachPolygon(batch, [&](std::span<const DrawList::Corner> corners, size_t) {
            ++polygon;
            ForEachTileReached(corners, _tiles, _pixels, [&](int tile) {
                const auto rect = static_cast<size_t>(_rectOf[static_cast<size_t>(tile)]);
                if (_rectOf[static_cast<size_t>(tile)] < 0 || std::exchange(_lastClipped[rect], polygon) == polygon)
                    return;
                const Rect& changed = _rects[rect];
                const float area = AppendClipped(clipped, corners, changed, scale);
                drawn += area;
                // An opaque polygon over all of it leaves nothing of the background to be seen there.
                if (batch.blend == Blend::Opaque && area >= AreaOf(changed) - 0.5f) _rectCovered[rect] = true;
            });
        });
    }
    clipping.bare.clear();
    for (size_t rect = 0; rect < _rects.size(); ++rect) {
        if (_rectCovered[rect]) continue;
        clipping.bare.push_back(_rects[rect]);
        drawn += AreaOf(_rects[rect]);
    }
    clipping.count = batches.size();
    clipping.drawnShare = drawn / static_cast<float>(_pixels.x * _pixels.y);
}

float ChangedArea::AppendClipped(DrawList::Batch& batch, std::span<const DrawList::Corner> corners, const Rect& rect,
                                 glm::vec2 scale) {
    // Each cut by a side of the rectangle adds at most one corner.
    constexpr size_t Capacity = Polygon::Capacity + 8;
    std::array<std::array<DrawList::Corner, Capacity>, 2> parts;
    size_t count = std::min(corners.size(), Capacity - 4);
    std::copy_n(corners.begin(), count, parts[0].begin());
    size_t current = 0;
    glm::vec2 min = corners.front().position;
    glm::vec2 max = min;
    for (const DrawList::Corner& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    const auto cut = [&](int axis, float limit, float side) {
        count = CutOff(std::span<const DrawList::Corner>(parts[current].data(), count), axis, limit, side,
                       parts[1 - current]);
        current = 1 - current;
    };
    for (int axis = 0; axis < 2 && count >= 3; ++axis) {
        if (min[axis] < rect.min[axis]) cut(axis, rect.min[axis], 1);
        if (count >= 3 && max[axis] > rect.max[axis]) cut(axis, rect.max[axis], -1);
    }
    if (count < 3) return 0;
    const std::span<const DrawList::Corner> kept = std::span(parts[current]).first(count);
    const int first = static_cast<int>(batch.corners.size());
    for (DrawList::Corner corner : kept) {
        corner.position *= scale;
        batch.corners.push_back(corner);
    }
    for (int i = 2; i < static_cast<int>(count); ++i)
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    batch.sizes.push_back(static_cast<uint8_t>(count));
    return AreaOf(kept);
}

} // namespace Vorsa
