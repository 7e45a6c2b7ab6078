#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace Vorsa {
namespace {

/// A square of the given side around a point, with no texture to speak of.
std::array<Vertex, 4> Square(glm::vec2 center, float side) {
    const Rect area = Rect::Around(center, glm::vec2(side));
    return {{{area.min, {}, {}},
             {{area.max.x, area.min.y}, {}, {}},
             {area.max, {}, {}},
             {{area.min.x, area.max.y}, {}, {}}}};
}

/// In square pixels, all that the batches draw.
float DrawnArea(const DrawList& list) {
    float area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const glm::vec2 a = batch.corners[static_cast<size_t>(batch.indices[i])].position;
            const glm::vec2 b = batch.corners[static_cast<size_t>(batch.indices[i + 1])].position;
            const glm::vec2 c = batch.corners[static_cast<size_t>(batch.indices[i + 2])].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

TEST(DrawListTest, WhatAPictureDrawnLaterHidesIsLeftOutOrCutAwayAndNothingElse) {
    struct Case {
        const char* what;
        glm::vec2 backCenter;
        float backSide;
        glm::vec2 frontCenter;
        float frontSide;
        float hiddenSide; ///< Of the front's hiding rectangle, around its centre; 0 for none.
        float drawn;
    };
    const Case cases[]{
        {"wholly behind", {0, 0}, 100, {0, 0}, 300, 280, 300 * 300},
        {"half behind, spanned", {0, 0}, 100, {0, 150}, 300, 300, 100 * 50 + 300 * 300},
        {"a corner behind: cut around it", {0, 0}, 200, {100, 100}, 200, 200, 200 * 200 - 100 * 100 + 200 * 200},
        {"a front that hides nothing", {0, 0}, 100, {0, 0}, 300, 0, 100 * 100 + 300 * 300},
        {"too small an overlap to cut", {0, 0}, 100, {60, 0}, 40, 40, 100 * 100 + 40 * 40},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Reset({720, 1280}, 1);
        const auto back = Square(test.backCenter, test.backSide);
        const auto front = Square(test.frontCenter, test.frontSide);
        list.Add(0, false, back, Rect::Around(test.backCenter, glm::vec2(test.backSide)),
                 Rect::Around(test.backCenter, glm::vec2(test.backSide)));
        const Rect hides = test.hiddenSide > 0 ? Rect::Around(test.frontCenter, glm::vec2(test.hiddenSide)) : Rect{};
        list.Add(0, false, front, Rect::Around(test.frontCenter, glm::vec2(test.frontSide)), hides);
        list.Finish();
        EXPECT_NEAR(DrawnArea(list), test.drawn, 1) << test.what;
    }
}

} // namespace
} // namespace Vorsa
