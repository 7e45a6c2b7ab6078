#pragma once

#include "engine/render/Painter.h"

namespace Vorsa {

/// One frame's triangles in as few batches as their overlaps allow: a polygon joins an earlier batch of its texture
/// unless something drawn since may lie beneath it. It keeps its memory from frame to frame.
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
    /// A convex polygon on the screen, with the rectangle around it; its `uv`s are the texture's.
    void Add(int page, bool additive, std::span<const Vertex> corners, const Rect& bounds);

    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

private:
    static constexpr int GridSide = 32;

    Batch& BatchFor(int page, bool additive, const Rect& bounds);

    std::vector<Batch> _batches;
    size_t _used = 0;
    /// For each cell of the screen, the last batch that drew into it.
    std::array<std::array<uint16_t, GridSide>, GridSide> _topBatch{};
    Affine _toGrid;
    Affine _toPixels;
};

} // namespace Vorsa
