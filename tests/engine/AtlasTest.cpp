#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using AtlasTest = EngineTest;

/// The width in pixels of what the atlas packed for the picture.
float PackedWidth(Atlas& atlas, std::string_view name) {
    constexpr float PageSide = 2048;
    return atlas.RegionOf(Picture(name), false).uv.Size().x * PageSide;
}

TEST_F(AtlasTest, SmallDisplaysGetPlainCopiesAndAGrownOneHasEverythingPackedFinely) {
    Atlas& atlas = PerRun<Atlas>();
    const float icon = Picture("Icons/coin").Bounds().Size().x;
    const auto fineIcon = static_cast<float>(Bitmap::LoadPicture("Icons/coin").width);
    ASSERT_GT(fineIcon, icon * 2);
    const float backdrop = Picture("City/Sky/near").Bounds().Size().x;

    atlas.Clear();
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), icon, 1);
    EXPECT_NEAR(PackedWidth(atlas, "City/Sky/near"), backdrop, 1);

    // The display grows: the next drawing starts afresh with the fine copies. Backdrops have only one.
    atlas.displayScale = 1.5f;
    atlas.Tidy();
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), fineIcon, 1);
    EXPECT_NEAR(PackedWidth(atlas, "City/Sky/near"), backdrop, 1);

    // A camera that magnifies the world asks for fine copies too; shrinking back packs nothing anew.
    atlas.displayScale = 1;
    atlas.Clear();
    atlas.worldZoom = 2;
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), fineIcon, 1);
    atlas.worldZoom = 1;
    atlas.Tidy();
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), fineIcon, 1);
}

TEST_F(AtlasTest, BitmapsDecodedAheadAreTakenOnlyWhileTheDisplayWantsWhatTheyAre) {
    Atlas& atlas = PerRun<Atlas>();
    const auto offerMarkedCoin = [&](bool plain) {
        Bitmap coin(8, 8);
        atlas.Offer({{"Icons/coin", std::move(coin)}}, plain);
        atlas.Clear();
    };
    offerMarkedCoin(true);
    EXPECT_FLOAT_EQ(PackedWidth(atlas, "Icons/coin"), 8);

    atlas.displayScale = 1.5f;
    offerMarkedCoin(true);
    EXPECT_FLOAT_EQ(PackedWidth(atlas, "Icons/coin"), static_cast<float>(Bitmap::LoadPicture("Icons/coin").width));
    offerMarkedCoin(false);
    EXPECT_FLOAT_EQ(PackedWidth(atlas, "Icons/coin"), 8);
}

TEST_F(AtlasTest, APageThatNothingDrawsFromForAWhileIsLetGoAndPackedAnewWhenNeeded) {
    Atlas& atlas = PerRun<Atlas>();
    atlas.Clear();
    PackedWidth(atlas, "Icons/coin");
    PackedWidth(atlas, "City/Sky/near");
    ASSERT_EQ(atlas.HeldPages(), 2U);
    // Half a minute of drawings that show only the coin: the backdrop's page goes, the coin's stays.
    for (int drawing = 0; drawing < 1800; ++drawing) {
        atlas.Tidy();
        PackedWidth(atlas, "Icons/coin");
    }
    EXPECT_EQ(atlas.HeldPages(), 1U);
    EXPECT_NEAR(PackedWidth(atlas, "City/Sky/near"), Picture("City/Sky/near").Bounds().Size().x, 1);
    EXPECT_EQ(atlas.HeldPages(), 2U);
}

TEST_F(AtlasTest, OnlyAWhollyOpaquePictureDrawnOpaqueReplacesWhatLiesBeneath) {
    struct Case {
        const char* picture;
        float alpha;
        bool additive;
        Blend blend;
    };
    const Case cases[]{
        {"Kit/white", 1, false, Blend::Opaque},
        {"Kit/white", 0.99f, false, Blend::Alpha},
        {"Kit/white", 1, true, Blend::Add},
        {"Icons/coin", 1, false, Blend::Alpha},
    };
    Atlas& atlas = PerRun<Atlas>();
    for (const Case& test : cases) {
        DrawList list;
        list.Reset({720, 1280}, 1);
        Painter painter(atlas, list);
        painter.Begin({.clip = Rect::Around({0, 0}, {720, 1280})}, Affine(), test.additive);
        painter.Draw(Picture(test.picture), Affine(), Color{1, 1, 1, test.alpha});
        list.Finish();
        ASSERT_EQ(list.Batches().size(), 1U) << test.picture;
        EXPECT_EQ(list.Batches()[0].blend, test.blend) << test.picture << " at " << test.alpha;
    }
}

} // namespace
} // namespace Vorsa
