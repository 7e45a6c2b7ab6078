/*
 * Checks what the player sees around the floors: the scrolling camera, the looks of the walls, the
 * stairs and the layers of the sky. Camera tests drag or move the view and read its height, while
 * the look tests run city lines and compare the wall's picture with the one named in the content.
 * A second fixture repeats the dragging on a tall screen, where a short building leaves nothing to
 * scroll.
 */
#include "engine/content/Read.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "location/buying/WorkplacesPreviewSetup.h"
#include "location/scenery/CameraController.h"
#include "location/scenery/FloorView.h"
#include "location/scenery/ParallaxLayers.h"
#include "support/CityTest.h"
#include "support/ContentLists.h"
#include "support/TallScreen.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

class SceneryTest : public CityTest {
protected:
    using CityTest::CityTest;
    static CameraController& Scroller() { return *CameraController::Instance(); }
    static float Height() { return Scroller().GetNode().Position().y; }
};

TEST_F(SceneryTest, AFlingCoastsWaitsForADialogAndStopsAtTheEnds) {
    BuildCity(game, {.floors = 12});
    const float top = Height();
    // On this screen 200 pixels move the camera 2 units. Covered in 0.25 seconds, that is a
    // release speed of 8 units a second.
    game.Drag("Floor1/Body/UpgradeSign", {0, -200}, 0.25);
    const float released = Height();
    EXPECT_NEAR(released, top - 2, 0.4f);
    EXPECT_FALSE(VorsaDialogsContainer::Current().HasActiveDialog()) << "a drag is no tap";

    // The dialog opens before another frame runs, so the fling has not coasted yet. The height
    // must stay exactly as released until the dialog closes, and the whole coast follows after
    // that.
    VorsaDialogsContainer::Current().ShowOneButtonDialog("no_money_title", "no_money_message");
    game.Wait(1);
    EXPECT_EQ(Height(), released);
    VorsaDialogsContainer::Current().OnBackKey();
    game.Wait(4);
    // 8 units a second, of which 0.135 is left after each second.
    EXPECT_NEAR(Height(), released - 8 / -std::log(0.135f), 0.4f);

    // A move far past either end is cut off there: relative position 0 is the bottom, and the way
    // back up ends at the starting height.
    Scroller().ApplyCameraMove(-1000);
    EXPECT_FLOAT_EQ(Camera::Main()->VisibleArea().min.y, Scroller().BottomVisiblePosition());
    EXPECT_EQ(Scroller().RelativePosition(), 0);
    Scroller().ApplyCameraMove(1000);
    EXPECT_EQ(Height(), top);
}

TEST_F(SceneryTest, TheCityLineDressesTheChosenFloorAndScrollsToIt) {
    // Read from the content, so that a new look is checked without a change here.
    const std::vector<std::string> looks = CityLooks();
    // Entry 0 of the list is not counted, because the city line takes looks from 1 to count and
    // refuses 0.
    const int count = static_cast<int>(looks.size()) - 1;
    ASSERT_GT(count, 2);
    const auto wallOf = [&](int look) {
        return LoadConfig<CityFloorSkin>(looks.at(static_cast<size_t>(look))).background;
    };
    const auto wallOn = [&](int floor) { return Floor(floor).GetNode().Find("Wall")->Get<Image>()->picture; };

    game.Run("city 14 13 3");
    EXPECT_EQ(wallOn(13), wallOf(3));
    // Floor 14 takes look 1 + (14 - 1) % count. With 5 looks that would be 1 + 3 = 4.
    EXPECT_EQ(wallOn(14), wallOf(1 + 13 % count)) << "the other floors take their looks in turn";
    EXPECT_TRUE(game.Sees("Floor13/Body/Back/Counter"));
    // Floor 1 being out of sight shows that the view has scrolled up to the chosen floor.
    EXPECT_FALSE(game.Sees("Floor1/Body/Back/Counter"));
    EXPECT_FALSE(VorsaDialogsContainer::Current().HasActiveDialog()) << "today's gift waits for tomorrow";

    // Floors that could not show the look, and looks that the City does not have.
    const std::string unknownLook = fmt::format("city 20 16 {}", count + 1);
    for (const char* line : {"city 14", "city 20 16 0", unknownLook.c_str(), "city 20 12 1", "city 99"})
        EXPECT_THROW(game.Run(line), std::runtime_error) << line;

    // Every look of the list, as the City counts its looks, with its picture in the buy-floor dialog.
    const auto& previews = LoadConfig<WorkplacesPreviewSetup>("Config/Previews/City").WorkplacesPreview;
    // Looks and previews share their indexes, entry 0 included, so a look added to just one of the
    // lists fails here.
    ASSERT_EQ(previews.size(), looks.size());
    for (int look = 1; look <= count; ++look) {
        // The chosen floor is also the top one, so look 1 runs "city 15 15 1".
        const int floor = 14 + look;
        game.Run(fmt::format("city {0} {0} {1}", floor, look));
        EXPECT_EQ(wallOn(floor), wallOf(look)) << looks[static_cast<size_t>(look)];
        EXPECT_TRUE(previews[static_cast<size_t>(look)].PreviewSkin) << looks[static_cast<size_t>(look)];
    }
}

TEST_F(SceneryTest, TheStairsReachEachFloorAndBreakOffBelowTheLast) {
    PlayerState::AppendMoneyCount(1e30);
    const Node& stairs = *City().GetNode().Find("Stairs");
    // With no floor bought there are two storeys, the lower with a porch and the upper with the
    // gap. Each purchase adds one storey and moves the gap up to it.
    for (size_t floors = 0; floors < 4; ++floors) {
        ASSERT_EQ(stairs.ChildCount(), floors + 2);
        for (size_t storey = 0; storey < stairs.ChildCount(); ++storey) {
            EXPECT_EQ(stairs.Child(storey).Find("./Porch")->IsActive(), storey <= floors);
            EXPECT_EQ(stairs.Child(storey).Find("./Gap")->IsActive(), storey == floors + 1);
        }
        City().BuyNewFloorForMoney(1);
    }
}

TEST_F(SceneryTest, TheSkyHoldsStillWhileTheCameraDoes) {
    // Each layer's move depends on its own height: rounding alone once kept the nearest shaking from frame to frame.
    const auto heights = [] {
        std::vector<float> all;
        for (const ParallaxLayers* layers : FindAll<ParallaxLayers>()) {
            const Node& sky = layers->GetNode();
            for (size_t layer = 0; layer < sky.ChildCount(); ++layer) all.push_back(sky.Child(layer).Position().y);
        }
        return all;
    };
    game.Wait(1);
    const std::vector<float> settled = heights();
    // Without this check two empty lists would compare equal and the test would pass with no sky
    // at all.
    ASSERT_FALSE(settled.empty());
    for (int frame = 0; frame < 4; ++frame) {
        game.RunFrame();
        EXPECT_EQ(heights(), settled) << "frame " << frame;
    }
}

class TallSceneryTest : public SceneryTest {
protected:
    TallSceneryTest() : SceneryTest(TallScreen()) {}
};

TEST_F(TallSceneryTest, ABuildingShorterThanTheScreenDoesNotScroll) {
    const float top = Height();
    for (const float distance : {-300.0f, 300.0f}) {
        game.Drag("100 1200", {0, distance}, 0.3);
        EXPECT_EQ(Height(), top);
        // Where nothing scrolls, the relative position stays at 1, the value for the top.
        EXPECT_EQ(Scroller().RelativePosition(), 1);
    }
}

} // namespace
} // namespace Vorsa
