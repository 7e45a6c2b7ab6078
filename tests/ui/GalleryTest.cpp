/*
 * Instantiates the gallery's templates and checks that their controls, lights and props work as
 * set up in content. Taps and frames drive the nodes, and the checks read pictures, sizes, colours
 * and positions from the same nodes. The last test defines a small scene in text and loads it, to
 * show that a scene can bring its own dialogs.
 */
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "location/workers/ShopBagHelper.h"
#include "support/StageTest.h"
#include "ui/chooser/ChooseCountView.h"
#include "ui/motion/ScalingSceneObject.h"
#include "ui/screen/CommonScene.h"
#include "ui/widgets/CustomUiSlider.h"
#include "ui/widgets/Physics2DClickDetector.h"
#include "ui/widgets/ToggleButton.h"

#include <set>

namespace Vorsa {
namespace {

using GalleryTest = StageTest;

TEST_F(GalleryTest, TheControlsAnswerTaps) {
    Node& controls = Template("Templates/Gallery/Controls").Instantiate();
    Dialogs().ShowDialog(controls.Require<Dialog>());
    game.Wait(0.5);

    game.Tap("Crossed");
    EXPECT_TRUE(game.Sees("Crossed/Cross"));
    game.Tap("Swapped");
    EXPECT_TRUE(Find<SpriteSwapToggleButton>()->IsChecked());
    EXPECT_EQ(controls.Find("Swapped")->Require<Image>().picture.Info().name, "Kit/switch_on");

    // A name in quotes looks for shown text, without quotes for a node.
    EXPECT_FALSE(game.Sees("\"Chests\""));
    game.Tap("Tabs/Second");
    EXPECT_TRUE(game.Sees("\"Chests\""));
    EXPECT_FALSE(game.Sees("\"Shop\""));

    Find<ChooseCountView>()->Setup(1, 1, 20);
    // Down from 20 the step is 10, so this result means that the chooser began at its upper limit.
    game.Tap("Chooser/Less");
    EXPECT_EQ(game.TextOf("Chooser/Count"), "10");

    const Node& fill = *controls.Find("Filling/Fill");
    Find<CustomUiSlider>()->SetValue(1, 5);
    // Set while the five-second run to 1 has barely begun. If that run went on, it would still be
    // changing the width after the second waited here.
    Find<CustomUiSlider>()->SetValue(0.5f, 0.2f);
    game.Wait(1);
    EXPECT_FLOAT_EQ(fill.Size().x, 280) << "the later value must end the earlier animation";
    // At half value the fill is 280 wide with its centre at -125, and -125 - 140 = -265.
    EXPECT_FLOAT_EQ(fill.At().x - fill.Size().x / 2, -265) << "the left edge stays";
}

TEST_F(GalleryTest, TheLightsPulseAndBlinkWithinTheirRanges) {
    Node& effects = Template("Templates/Gallery/Effects").Instantiate();
    game.RunFrame();
    std::map<std::string, std::set<float>> alphas;
    int darkFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.RunFrame();
        for (const char* light : {"Steady", "Steady/Flash", "Weapon/Light"})
            alphas[light].insert(effects.Find(light)->Require<Image>().color.a);
        // Adds one for a frame in which the faulty lamp's image is switched off.
        darkFrames += !effects.Find("Faulty")->Require<Image>().IsEnabled();
    }
    // The sets are sorted, so their first and last elements are the dimmest and brightest alpha
    // seen. Frames only sample the pulse and may miss its extremes, which is why the limits are
    // compared with a tolerance.
    for (const auto& [light, dimmest] : {std::pair{"Steady", 0.3}, {"Steady/Flash", 0.1}, {"Weapon/Light", 0}}) {
        EXPECT_NEAR(*alphas[light].begin(), dimmest, 0.12) << light;
        EXPECT_NEAR(*alphas[light].rbegin(), 1, 0.02) << light;
    }
    // The lamp must fail now and then, but in fewer than a fifth of the 300 frames.
    EXPECT_THAT(darkFrames, testing::AllOf(testing::Gt(0), testing::Lt(60)));
    EXPECT_EQ(PerRun<Screen>().targetFrameRate, 100);
}

TEST_F(GalleryTest, ThePropsInTheWorldMoveWhenAsked) {
    Node& effects = Template("Templates/Gallery/Effects").Instantiate();
    // The handler is in place before the tap, and it starts the growth from 1 to 3 that is checked
    // after the wait.
    Find<Physics2DClickDetector>()->OnClick.Add(&effects, [] { Find<ScalingSceneObject>()->Scale({1, 1}, {3, 3}); });
    game.RunFrame();
    game.Tap("Star");
    Find<ShopBagHelper>()->JumpBag();
    game.Wait(1);
    EXPECT_EQ(effects.Find("Star")->Scale(), glm::vec2(3));
    EXPECT_NEAR(glm::distance(effects.Find("Bag")->Position(), effects.Find("Landing")->Position()), 0, 0.001);

    const auto& stranger = effects.Find("Stranger")->Require<Figure>();
    EXPECT_FALSE(stranger.HasClip("bag_fly")) << "the robber must have been replaced";
    EXPECT_EQ(stranger.CurrentClip(), "walk");
}

TEST_F(GalleryTest, ASceneMayListItsDialogsAndCloseThemByTheBackKey) {
    // The back key goes to the scene's root, and dialogs close by it only if that root passes it
    // on, as this one does.
    class Root : public CommonScene {
        void OnBackKey() override { Dialogs().OnBackKey(); }
    };
    // The scene has to be defined before the load, under the folder Scenes and the name that
    // LoadScene is given.
    PerRun<ContentLibrary>().Define("Scenes/Listed", "children: [{from: Templates/Gallery/ListedInterface}]");
    game.LoadScene("Listed");
    Dialogs().GetNode().Add<Root>();
    Dialogs().ShowSettingsDialog();
    game.Wait(0.5);
    game.Back();
    EXPECT_FALSE(Dialogs().HasActiveDialog());
}

} // namespace
} // namespace Vorsa
