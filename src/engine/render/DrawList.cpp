#include "engine/render/DrawList.h"

#include <algorithm>

namespace Vorsa {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); }

} // namespace

void DrawList::Reset(glm::vec2 screenSize, float pixelsPerUnit) {
    _used = 0;
    _topBatch = {};
    _toGrid = Affine::From(glm::vec2(GridSide * 0.5f), 0, float{GridSide} / screenSize);
    _toPixels = Affine::From(screenSize * pixelsPerUnit * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

void DrawList::Add(int page, bool additive, std::span<const Vertex> corners, const Rect& bounds) {
    Batch& batch = BatchFor(page, additive, bounds);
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
