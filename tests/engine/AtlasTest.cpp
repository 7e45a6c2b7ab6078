/*
 * Checks how pictures get from their files into atlas pages and from there into draw batches.
 * Asking the atlas for a region packs the picture if it is not held, so the tests use the packed
 * width to tell which copy was chosen: the plain one, the fine one or a bitmap offered ahead.
 * Display scale and world zoom steer that choice, while Clear and Tidy decide what is still held
 * at the next request. The later tests draw through a Painter into a DrawList and inspect the
 * finished batches.
 */
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using AtlasTest = EngineTest;

/// The width in pixels of what the atlas packed for the picture.
float PackedWidth(Atlas& atlas, std::string_view name) {
    // Regions are given as fractions of a page, so the page's side turns them back into pixels. It
    // must match the side of the atlas's pages.
    constexpr float PageSide = 2048;
    return atlas.RegionOf(Picture(name), false).uv.Size().x * PageSide;
}

TEST_F(AtlasTest, SmallDisplaysGetPlainCopiesAndAGrownOneHasEverythingPackedFinely) {
    Atlas& atlas = PerRun<Atlas>();
    const float icon = Picture("Icons/coin").Bounds().Size().x;
    const auto fineIcon = static_cast<float>(Bitmap::LoadPicture("Icons/coin").width);
    // The widths below are compared to within a pixel, so the two copies must differ clearly for
    // the checks to tell them apart.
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
    // Drops the fine copies, so that the next request has to choose again and the zoom alone
    // accounts for a fine one.
    atlas.Clear();
    atlas.worldZoom = 2;
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), fineIcon, 1);
    atlas.worldZoom = 1;
    atlas.Tidy();
    EXPECT_NEAR(PackedWidth(atlas, "Icons/coin"), fineIcon, 1);
}

TEST_F(AtlasTest, ADamagedPictureIsAnErrorThatNamesItsFile) {
    const std::filesystem::path file = BakedFolder() / "AtlasTest-damaged.png";
    // Has the signature of a PNG but no image data after it, so the file is recognised and then
    // fails to decode.
    ReplaceFile(file, "\x89PNG\r\n\x1a\n cut short");
    // An expectation rather than an assertion, so that a failure still reaches the removal of the
    // file below.
    EXPECT_THAT([] { Bitmap::LoadPicture("AtlasTest-damaged"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(file.string() + ": ")));
    std::filesystem::remove(file);
}

TEST_F(AtlasTest, BitmapsDecodedAheadAreTakenOnlyWhileTheDisplayWantsWhatTheyAre) {
    Atlas& atlas = PerRun<Atlas>();
    const auto offerMarkedCoin = [&](bool plain) {
        // Eight pixels is a width that the real coin does not have, so it shows whether the
        // offered bitmap or the file was packed.
        Bitmap coin(8, 8);
        atlas.Offer({{"Icons/coin", std::move(coin)}}, plain);
        // Without this a coin packed earlier would be found again, and the offer would not be put
        // to use.
        atlas.Clear();
    };
    offerMarkedCoin(true);
    EXPECT_FLOAT_EQ(PackedWidth(atlas, "Icons/coin"), 8);

    atlas.displayScale = 1.5f;
    // At this scale fine copies are wanted, so an offer marked plain is passed over and the file's
    // own width comes back.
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
    // The two pictures have to lie on separate pages, or the coin would keep the backdrop's page
    // in use.
    ASSERT_EQ(atlas.HeldPages(), 2U);
    // Half a minute of drawings that show only the coin: the backdrop's page goes, the coin's stays.
    for (int drawing = 0; drawing < 1800; ++drawing) {
        // Tidy stands for the start of a drawing. Asking for the coin after it marks the coin's
        // page as used in each of the 1800 rounds, which is 30 seconds at 60 drawings a second.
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
    // The first case meets all the conditions for Opaque, and each later one breaks a single
    // condition: full alpha, not additive, a picture without clear pixels.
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

TEST_F(AtlasTest, APictureWithWideClearCornersIsDrawnTurnedAsAnOutlineThatHoldsAllItShows) {
    const Picture beam("City/Sky/searchlight");
    const PictureInfo& info = beam.Info();
    const std::vector<glm::vec2>& outline = info.outline;
    ASSERT_GE(outline.size(), 3U);
    ASSERT_LE(outline.size(), Painter::MaxCorners);
    // Twice the signed area of the triangle; its sign tells on which side of the line from origin
    // to a the point b lies.
    const auto cross = [](glm::vec2 origin, glm::vec2 a, glm::vec2 b) {
        return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
    };
    // Adds up to twice the signed area of the outline. Its sign is the direction in which the
    // corners run, so the test for being inside works for either direction. That test needs a
    // convex outline.
    float turning = 0;
    for (size_t i = 0; i < outline.size(); ++i) turning += cross({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    const auto inside = [&](glm::vec2 point) {
        for (size_t i = 0; i < outline.size(); ++i)
            if (cross(outline[i], outline[(i + 1) % outline.size()], point) * turning < 0) return false;
        return true;
    };
    const Bitmap pixels = Bitmap::LoadPicture(info.name);
    const glm::vec2 pixel = info.bounds.Size() / glm::vec2(pixels.width, pixels.height);
    // A pixel of alpha 2 or less shows next to nothing and may be left out.
    constexpr uint8_t Faint = 2;
    int shownOutside = 0;
    // Tests the middle of each pixel. Bitmap rows run downwards while the picture's y runs
    // upwards, so rows are counted from the top of the bounds.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.At(x, y).a > Faint &&
                !inside({info.bounds.min.x + (x + 0.5f) * pixel.x, info.bounds.max.y - (y + 0.5f) * pixel.y}))
                ++shownOutside;
    EXPECT_EQ(shownOutside, 0);

    DrawList list;
    list.Reset({720, 1280}, 1);
    Painter painter(PerRun<Atlas>(), list);
    painter.Begin({.clip = Rect::Around({0, 0}, {720, 1280})}, Affine(), false);
    painter.Draw(beam, Affine::From({0, 0}, 20));
    list.Finish();
    float drawn = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const auto corner = [&](size_t at) {
                return batch.corners[static_cast<size_t>(batch.indices[at])].position;
            };
            // Turning keeps areas as they are, so the sum can be compared with the area of the
            // unturned bounds.
            drawn += std::abs(cross(corner(i), corner(i + 1), corner(i + 2))) / 2;
        }
    }
    EXPECT_LT(drawn, 0.85f * info.bounds.Size().x * info.bounds.Size().y);
    EXPECT_GT(drawn, 0);
}

} // namespace
} // namespace Vorsa
