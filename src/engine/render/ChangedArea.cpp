#include "engine/render/ChangedArea.h"

#include <cmath>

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

/// Whether an edge of the polygon is neither upright nor level. Cut, such an edge runs between other points of the
/// rasteriser's grid than the whole one does, and a pixel whose middle lies next to it may fall to the other side.
bool IsSlanted(std::span<const DrawList::Corner> corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 from = corners[i].position;
        const glm::vec2 to = corners[(i + 1) % corners.size()].position;
        if (from.x != to.x && from.y != to.y) return true;
    }
    return false;
}

/// Calls `visit` with the index of each tile that a convex polygon reaches, of the `tiles` of `side` pixels of the
/// target, which spans `extent` of them: row by row, those of the columns that its part within the row spans. A
/// polygon shades the target's pixels whose middles it holds; on the target, a pixel of the screen is `scale` of its
/// own.
template <typename Visit>
void ForEachTileReached(std::span<const DrawList::Corner> screenCorners, glm::ivec2 tiles, glm::vec2 extent, float side,
                        float scale, Visit visit) {
    std::array<glm::vec2, Polygon::Capacity + 8> onTarget;
    const size_t count = std::min(screenCorners.size(), onTarget.size());
    const std::span<const glm::vec2> corners(onTarget.data(), count);
    for (size_t i = 0; i < count; ++i) onTarget[i] = screenCorners[i].position * scale;
    glm::vec2 min = corners.front();
    glm::vec2 max = min;
    for (const glm::vec2 corner : corners.subspan(1)) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    // Off the target, or not a number: it reaches no pixel.
    if (!(max.x >= 0 && max.y >= 0 && min.x < extent.x && min.y < extent.y)) return;
    // The tiles of the first and the last pixel whose middles lie within a span, with a little to spare for rounding;
    // none when no middle does.
    const auto tilesOf = [side](float from, float to, int tileCount) {
        constexpr float Spare = 0.01f;
        const float first = std::ceil(from - 0.5f - Spare) + 0.5f;
        const float last = std::floor(to - 0.5f + Spare) + 0.5f;
        if (first > last) return glm::ivec2(0, -1);
        const auto tileOf = [&](float at) {
            return std::clamp(static_cast<int>(std::floor(at / side)), 0, tileCount - 1);
        };
        return glm::ivec2(tileOf(first), tileOf(last));
    };
    const glm::ivec2 rows = tilesOf(min.y, max.y, tiles.y);
    const int firstRow = rows.x;
    const int lastRow = rows.y;
    for (int row = firstRow; row <= lastRow; ++row) {
        glm::vec2 span(min.x, max.x);
        if (firstRow != lastRow) {
            // Where the edges run within the row.
            const float top = static_cast<float>(row) * side;
            const float bottom = top + side;
            span = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
            for (size_t i = 0; i < corners.size(); ++i) {
                const glm::vec2 from = corners[i];
                const glm::vec2 to = corners[(i + 1) % corners.size()];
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
        if (span.y < 0 || span.x >= extent.x) continue;
        const glm::ivec2 columns = tilesOf(span.x, span.y, tiles.x);
        for (int column = columns.x; column <= columns.y; ++column) visit(row * tiles.x + column);
    }
}

} // namespace

void ChangedArea::Compare(std::span<const DrawList::Batch> batches, glm::ivec2 pixels, float scale, bool everything) {
    everything = everything || pixels != _pixels || scale != _scale;
    _pixels = pixels;
    _scale = scale;
    // Of about the same size on the screen at any scale.
    _side = static_cast<float>(4 * std::max(1L, std::lround(TileSide * scale / 4)));
    _extent = glm::vec2(pixels) * scale;
    _tiles = glm::max(glm::ivec2(glm::ceil(_extent / _side)), 1);
    const auto count = static_cast<size_t>(_tiles.x * _tiles.y);
    _hashes.assign(count, 0);
    float covered = 0;
    for (const DrawList::Batch& batch : batches) {
        ForEachPolygon(batch, [&](std::span<const DrawList::Corner> corners, size_t polygon) {
            const uint64_t hash = batch.looks[polygon];
            bool reaches = false;
            ForEachTileReached(corners, _tiles, _extent, _side, _scale, [&](int index) {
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
    float changed = 0;
    for (const Rect& rect : _rects) changed += AreaOf(rect);
    _changedShare = changed / static_cast<float>(_pixels.x * _pixels.y);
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
    // The edges of the tiles are whole pixels of the target.
    const glm::vec2 screen(_pixels);
    const float side = _side / _scale;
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
            const glm::vec2 min = glm::vec2(x, y) * side;
            const glm::vec2 max = glm::min(glm::vec2(end, y + 1) * side, screen);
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

void ChangedArea::Clip(std::span<const DrawList::Batch> batches, const Affine& toTarget, Clipping& clipping) {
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
            if (IsSlanted(corners)) {
                // Drawn whole where all that it reaches is selected, as where it moved: every tile that it reaches
                // then changed.
                bool any = false;
                bool all = true;
                ForEachTileReached(corners, _tiles, _extent, _side, _scale, [&](int tile) {
                    const bool selected = _rectOf[static_cast<size_t>(tile)] >= 0;
                    any = any || selected;
                    all = all && selected;
                });
                if (!any) return;
                if (all) {
                    constexpr float Far = std::numeric_limits<float>::max();
                    drawn += AppendClipped(clipped, corners, {glm::vec2(-Far), glm::vec2(Far)}, toTarget);
                    return;
                }
            }
            ForEachTileReached(corners, _tiles, _extent, _side, _scale, [&](int tile) {
                const auto rect = static_cast<size_t>(_rectOf[static_cast<size_t>(tile)]);
                if (_rectOf[static_cast<size_t>(tile)] < 0 || std::exchange(_lastClipped[rect], polygon) == polygon)
                    return;
                const Rect& changed = _rects[rect];
                const float area = AppendClipped(clipped, corners, changed, toTarget);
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
                                 const Affine& toTarget) {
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
        corner.position = toTarget * corner.position;
        batch.corners.push_back(corner);
    }
    for (int i = 2; i < static_cast<int>(count); ++i)
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    batch.sizes.push_back(static_cast<uint8_t>(count));
    return AreaOf(kept);
}

} // namespace Vorsa
