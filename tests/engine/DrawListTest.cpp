/*
 * Checks which parts of earlier shapes a DrawList leaves out because later ones hide them. Shapes
 * are added from back to front, each with the rectangles it hides, and Finish must run before the
 * batches are read. The tests sum the area of the resulting triangles: overlapping shapes count
 * twice, so the sum falls by exactly what was cut away.
 */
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
            // The absolute value makes the sum independent of the direction in which a triangle's
            // corners run, so that cut parts cannot cancel each other out.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

TEST(DrawListTest, WhatAPictureDrawnLaterHidesIsLeftOutOrCutAwayAndNothingElse) {
    const auto around = [](glm::vec2 center, float side) { return Rect::Around(center, glm::vec2(side)); };
    struct Case {
        const char* what;
        glm::vec2 backCenter;
        float backSide;
        glm::vec2 frontCenter;
        float frontSide;
        float drawn;
        std::vector<Rect> hides; ///< The front's hiding rectangles.
    };
    // The expected areas follow from the overlaps. For the corner, two squares of 200 share 100 x
    // 100, which is drawn once: 80000 - 10000 = 70000. In the case of the small overlap the front
    // begins at x = 48 and the back ends at 50, and a strip of 2 x 40 is not worth a cut, so both
    // are drawn whole. Between the towers a gap from -10 to 10 stays visible, 20 x 100 of the
    // back.
    const Case cases[]{
        {"wholly behind", {0, 0}, 100, {0, 0}, 300, 300 * 300, {around({0, 0}, 280)}},
        {"half behind, spanned", {0, 0}, 100, {0, 150}, 300, 100 * 50 + 300 * 300, {around({0, 150}, 300)}},
        {"a corner behind: cut", {0, 0}, 200, {100, 100}, 200, 200 * 200 * 2 - 100 * 100, {around({100, 100}, 200)}},
        {"a front that hides nothing", {0, 0}, 100, {0, 0}, 300, 100 * 100 + 300 * 300, {}},
        {"too small an overlap to cut", {0, 0}, 100, {68, 0}, 40, 100 * 100 + 40 * 40, {around({68, 0}, 40)}},
        {"the gap between two towers",
         {0, 0},
         100,
         {0, 0},
         300,
         20 * 100 + 300 * 300,
         {{{-150, -150}, {-10, 150}}, {{10, -150}, {150, 150}}}},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Reset({720, 1280}, 1);
        const Rect backArea = around(test.backCenter, test.backSide);
        // The back hides its own area too, but nothing was added before it, so this must not take
        // anything away from the front.
        list.Add(0, Blend::Alpha, Square(test.backCenter, test.backSide), backArea, std::array{backArea});
        list.Add(0, Blend::Alpha, Square(test.frontCenter, test.frontSide), around(test.frontCenter, test.frontSide),
                 test.hides);
        list.Finish();
        EXPECT_NEAR(DrawnArea(list), test.drawn, 1) << test.what;
    }
}

TEST(DrawListTest, NoFlatPartIsLeftWhereAHidingRectangleMeetsAnEdge) {
    // Hiding rectangles that end exactly on the back square's edges, and a square that only touches the clip: the
    // parts left have area, and the whole is drawn once.
    DrawList list;
    list.Reset({720, 1280}, 1);
    const Rect back = Rect::Around({0, 0}, glm::vec2(100));
    list.Add(0, Blend::Alpha, Square({0, 0}, 100), back);
    // The first rectangle spans the back from side to side, the second covers its left 40 pixels
    // from bottom to top. What remains is two pieces of 60 x 30 at the right, above and below the
    // band.
    const std::array hides{Rect{{-50, -20}, {50, 20}}, Rect{{-50, -50}, {-10, 50}}};
    // The small square lies away from the back. The hiding rectangles are taken as given, not
    // worked out from its corners, so the cut can be tested apart from what is drawn in front.
    list.Add(1, Blend::Alpha, Square({0, 200}, 10), Rect::Around({0, 200}, glm::vec2(10)), hides);
    list.Finish();
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const glm::vec2 a = batch.corners[static_cast<size_t>(batch.indices[i])].position;
            const glm::vec2 b = batch.corners[static_cast<size_t>(batch.indices[i + 1])].position;
            const glm::vec2 c = batch.corners[static_cast<size_t>(batch.indices[i + 2])].position;
            // The product is twice the triangle's area; a sliver of no width would give zero.
            EXPECT_GT(std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)), 1) << "a flat triangle";
        }
    }
    EXPECT_NEAR(DrawnArea(list), 60 * 30 * 2 + 10 * 10, 1);
}

TEST(DrawListTest, TheLargestOfManyHidingRectanglesAreKept) {
    // A backdrop, a square over its middle, then more small opaque tiles above and below it than hiding rectangles
    // are kept: the square still cuts the backdrop, and nothing else is hidden.
    DrawList list;
    list.Reset({720, 1280}, 1);
    const Rect backdrop = Rect::Around({0, 0}, glm::vec2(600));
    list.Add(0, Blend::Alpha, Square({0, 0}, 600), backdrop);
    const Rect middle = Rect::Around({0, 0}, glm::vec2(200));
    list.Add(0, Blend::Alpha, Square({0, 0}, 200), middle, std::array{middle});
    constexpr int Columns = 12;
    constexpr int Rows = 5;
    constexpr float Tile = 50;
    for (const float side : {1.0f, -1.0f}) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                // Tiles of 50 at a spacing of 60 do not touch one another, and the nearest begin
                // at y = 315, beyond the backdrop's edge at 300. The outermost edges, 355 and 605,
                // stay within the 360 and 640 of the screen, so nothing is clipped.
                const glm::vec2 center{-330.0f + 60.0f * column, side * (340.0f + 60.0f * row)};
                const Rect area = Rect::Around(center, glm::vec2(Tile));
                list.Add(0, Blend::Alpha, Square(center, Tile), area, std::array{area});
            }
        }
    }
    list.Finish();
    // The middle square fills exactly the hole it cuts, so the two together count 600 x 600. If
    // the 120 tiles pushed its rectangle out, the sum would be 40000 larger.
    EXPECT_NEAR(DrawnArea(list), 600 * 600 + 2 * Rows * Columns * Tile * Tile, 1);
}

} // namespace
} // namespace Vorsa
