#include "engine/render/ChangedArea.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vorsa {
namespace {

constexpr glm::ivec2 Screen{256, 256};
// The cases below count tiles of 16 x 16 pixels.
static_assert(ChangedArea::TileSide == 16);
constexpr float Tile = 16 * 16;

/// One batch of upright rectangles, in the order given, from the page given.
std::vector<DrawList::Batch> Frame(std::initializer_list<Rect> rects, int page = 0) {
    DrawList::Batch batch{.page = page};
    for (const Rect& rect : rects) {
        uint64_t looks = Mixed(0, static_cast<uint64_t>(page));
        for (const float edge : {rect.min.x, rect.min.y, rect.max.x, rect.max.y})
            looks = Mixed(looks, std::bit_cast<uint32_t>(edge));
        batch.looks.push_back(looks);
        const int first = static_cast<int>(batch.corners.size());
        for (const glm::vec2 corner :
             {rect.min, glm::vec2(rect.max.x, rect.min.y), rect.max, glm::vec2(rect.min.x, rect.max.y)})
            batch.corners.push_back({corner, {255, 255, 255, 255}, {0, 0}});
        for (const int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
        batch.sizes.push_back(4);
    }
    return {batch};
}

float ChangedPixels(const ChangedArea& area) {
    float pixels = 0;
    for (const Rect& rect : area.Rects()) pixels += rect.Size().x * rect.Size().y;
    return pixels;
}

TEST(ChangedAreaTest, ATileChangesWhereWhatReachesItOrItsOrderChanges) {
    const Rect a{{10, 10}, {50, 50}};
    const Rect b{{40, 40}, {90, 60}};
    struct Case {
        const char* what;
        std::vector<DrawList::Batch> next;
        float pixels;
    };
    const std::vector<Case> cases{
        {"nothing moved", Frame({a, b}), 0},
        {"drawn in the other order: the tiles both reach", Frame({b, a}), 4 * Tile},
        {"moved a pixel: the tiles it reaches", Frame({a, {{41, 40}, {91, 60}}}), 8 * Tile},
        {"from another page: the tiles either reaches", Frame({a, b}, 1), 20 * Tile},
    };
    for (const Case& test : cases) {
        ChangedArea area;
        area.Compare(Frame({a, b}), Screen, 1, false);
        EXPECT_EQ(ChangedPixels(area), Screen.x * Screen.y) << "a first frame changes everything";
        area.Compare(test.next, Screen, 1, false);
        EXPECT_EQ(ChangedPixels(area), test.pixels) << test.what;
    }
}

TEST(ChangedAreaTest, AThinTurnedPolygonChangesOnlyTheTilesAlongItAndIsClippedToThem) {
    DrawList::Batch beam{.page = 0};
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(8, 0), glm::vec2(256, 248), glm::vec2(256, 256)})
        beam.corners.push_back({corner, {255, 255, 255, 128}, {0, 0}});
    beam.indices = {0, 1, 2, 0, 2, 3};
    beam.sizes = {4};
    beam.looks = {1};
    ChangedArea area;
    area.Compare({}, Screen, 1, false);
    area.Compare({&beam, 1}, Screen, 1, false);
    // In each row of tiles, the one on the diagonal and the next, but the last row: 31 of 256, which its bounds reach.
    EXPECT_EQ(ChangedPixels(area), 31 * Tile);
    ChangedArea::Clipping clipping;
    area.Clip({&beam, 1}, Affine{}, clipping);
    float clipped = 0;
    for (const DrawList::Batch& batch : clipping.Batches())
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const glm::vec2 p = batch.corners[static_cast<size_t>(batch.indices[i])].position;
            const glm::vec2 q = batch.corners[static_cast<size_t>(batch.indices[i + 1])].position;
            const glm::vec2 r = batch.corners[static_cast<size_t>(batch.indices[i + 2])].position;
            clipped += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
    EXPECT_NEAR(clipped, 2016, 0.5f) << "the clipped parts cover the beam once";
}

TEST(ChangedAreaTest, AnOpaquePictureMovingInFrontOfAShapeChangesOnlyTheTilesThatItReaches) {
    // A translucent backdrop over the screen, which the list cuts around an opaque square in front of it. The
    // backdrop's parts to either side of the square reach across the screen and are cut anew as it moves, but look
    // as they did.
    DrawList list;
    ChangedArea area;
    const auto vertices = [](const Rect& rect) {
        std::vector<Vertex> corners;
        for (const glm::vec2 corner :
             {rect.min, glm::vec2(rect.max.x, rect.min.y), rect.max, glm::vec2(rect.min.x, rect.max.y)})
            corners.push_back({corner, {0, 0}, {1, 1, 1, 0.5f}});
        return corners;
    };
    const auto compare = [&](float x) {
        list.Reset(Screen, 1);
        const Rect backdrop{-glm::vec2(Screen) * 0.5f, glm::vec2(Screen) * 0.5f};
        list.Add(0, Blend::Alpha, vertices(backdrop), backdrop);
        const Rect square{{x - 32, -32}, {x + 32, 32}};
        list.Add(0, Blend::Opaque, vertices(square), square, {&square, 1});
        list.Finish();
        ASSERT_EQ(list.Batches().front().sizes.size(), 4u) << "the backdrop is cut into four parts";
        area.Compare(list.Batches(), Screen, 1, false);
    };
    compare(0);
    // A third of a pixel, within the same tiles: 4 x 4 of them, whose pixels' middles lie from 96.5 to 159.5.
    compare(0.3f);
    EXPECT_EQ(ChangedPixels(area), 16 * Tile);
    compare(0.3f);
    EXPECT_EQ(ChangedPixels(area), 0);
}

} // namespace
} // namespace Vorsa
