/*
 * Drives comic strips through the running game with real taps and frames: how they type, end and
 * speak, what they pay and what follows them. A test either asks the scene's ComicsesController
 * for a strip or marks one as not shown and loads the scene that should bring it up. Pupil then
 * skips and continues it, and the checks read the strip on screen, the chests, the bonuses and the
 * diamonds. Presenting needs the controller of a loaded scene, so SetUp waits for MainScene first.
 */
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneService.h"
#include "economy/VorsaContext.h"
#include "economy/prizes/ChestUtils.h"
#include "engine/render/Label.h"
#include "story/Pupil.h"
#include "story/comics/ComicsTextView.h"
#include "story/comics/ComicsUtils.h"
#include "story/comics/ComicsesController.h"
#include "support/GameTest.h"

#include <set>

namespace Vorsa {

namespace {

using enum ComicsType;

class ComicsTest : public GameTest {
protected:
    void SetUp() override { game.UntilScene("MainScene"); }

    ComicsController& Present(ComicsType type) {
        // A frame runs between the request and the lookup, because the lookup is dereferenced at
        // once and the strip must exist by then.
        Find<ComicsesController>()->PresentComics(type);
        game.RunFrame();
        return *Find<ComicsController>();
    }

    void BuyVillageFloor(int64_t number) {
        auto floor = std::make_shared<Robbery>();
        floor->Number = number;
        floor->LocationType = LocationType::Village;
        // The location is set before the broadcast, so that whoever handles the purchase and asks
        // for the current scene finds the village.
        Context::SceneService().SetCurrentScene(LocationType::Village);
        Messenger::Broadcast(MessageKeys::RobberyPurchased, Bundle().Set(MessageKeys::RobberyPurchasedValue, floor));
        game.Wait(1);
    }

    static int64_t Chests() { return ChestUtils::GetChestsCount(ChestType::GOLD); }

    Pupil pupil{game};
};

TEST_F(ComicsTest, APageTypesItselfOutAndBlocksTheGame) {
    Node& page = Present(DAILY_TASKS).GetNode();
    const Label& first = page.Find("Line1/Text")->Require<Label>();
    game.Wait(2);
    // visibleCharacters holds a count while the line is being typed and is empty once nothing is
    // held back any more.
    EXPECT_THAT(first.visibleCharacters, testing::Optional(testing::AllOf(testing::Gt(5), testing::Lt(30))));
    EXPECT_FALSE(game.CanTap("Settings"));

    game.Until("Continue", 20);
    EXPECT_EQ(first.visibleCharacters, std::nullopt);
    game.Tap("Continue");
    game.Wait(0.1);
    EXPECT_TRUE(game.CanTap("Settings"));
}

TEST_F(ComicsTest, TapsOnThePageBringOnePanelEachAndThenEndTheStripOnce) {
    int ends = 0;
    ComicsController& strip = Present(MEET_BOSS);
    strip.SetContinueHandler([&](ComicsType) {
        ++ends;
        strip.Hide();
    });
    // Taps one to four each bring a panel and leave `ends` at 0; the fifth ends the strip. The
    // second's wait after it would show a repeated end.
    for (int panel = 0; panel < 4; ++panel) {
        game.Wait(0.5);
        EXPECT_FALSE(game.Sees("Continue"));
        game.Tap("Paper");
    }
    EXPECT_EQ(ends, 0);
    game.Tap("Paper");
    game.Wait(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ComicsTest, NoVoiceSpeaksTwiceAndWithNoneLeftBubblesTypeInSilence) {
    ComicsController& strip = Present(PRE_START_1);
    std::vector<int> drawn;
    while (const auto voice = strip.DrawVoice(false)) drawn.push_back(*voice);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 20u);
    EXPECT_EQ(drawn.back(), 16);
    // Drawing with false until nothing is left does not use up what true draws from: this call
    // still gives a voice.
    EXPECT_EQ(strip.DrawVoice(true), 12);
    game.Until("Continue", 20);
}

TEST_F(ComicsTest, APrizeIsPaidOnceWhetherItIsCollectedOrTheGameIsQuit) {
    Present(SCIENTIST_SPEED_UP_ACCESS);
    pupil.FinishStrip();
    game.Wait(1);
    game.Tap("Collect");
    game.Wait(3);
    // The first prize was collected by a tap; this strip is left unread, so that quitting has to
    // pay it. The second launch shows that nothing is paid again.
    Present(CHESTS);
    for (int launches = 0; launches < 2; ++launches) {
        game.Relaunch();
        game.UntilScene("MainScene");
        EXPECT_EQ(VorsaContext::DataHelper().GetAllBonuses().size(), 3u);
        EXPECT_EQ(Chests(), 1);
    }
}

TEST_F(ComicsTest, TheHappyEndLeadsToTheBossWhenLeftAloneAndToTheStartWhenFinished) {
    Present(HAPPY_END);
    game.Wait(12.5);
    game.Tap("\"OK\"");
    EXPECT_EQ(StripOnScreen(), MEET_BOSS);
    pupil.FinishStrip();

    Present(HAPPY_END);
    pupil.FinishStrip();
    game.Wait(0.5);
    game.Tap("\"OK\"");
    EXPECT_EQ(StripOnScreen(), PRE_START_1);
}

TEST_F(ComicsTest, TheVillagesTwoPagesStartOverUntilBothHaveBeenRead) {
    for (ComicsType page : {VILLAGE_GET_1, VILLAGE_GET_2}) ComicsUtils::SetComicsShown(page, false);
    // Each visit leaves the second page unread, so the next load begins with the first page again.
    for (int visit = 0; visit < 2; ++visit) {
        game.LoadScene("VillageScene");
        EXPECT_EQ(StripOnScreen(), VILLAGE_GET_1);
        pupil.FinishStrip();
        EXPECT_EQ(StripOnScreen(), VILLAGE_GET_2);
    }
    pupil.FinishStrip();
    game.LoadScene("VillageScene");
    EXPECT_EQ(StripOnScreen(), NONE);
}

TEST_F(ComicsTest, TheBanksStripReloadsItsSceneOnce) {
    ComicsUtils::SetComicsShown(BANK_ROBBERY, false);
    game.LoadScene("BankScene");
    // The reference turns false when its controller is gone, which tells a reloaded scene from one
    // that merely hid the strip.
    const Ref<ComicsesController> firstVisit = Find<ComicsesController>();
    EXPECT_EQ(StripOnScreen(), BANK_ROBBERY);
    pupil.FinishStrip();
    game.Wait(0.5);
    EXPECT_FALSE(firstVisit);
    EXPECT_EQ(StripOnScreen(), NONE);
}

TEST_F(ComicsTest, TheVillagesSecondStreetTellsOfTheTenthWhichPays) {
    ComicsUtils::SetComicsShown(VILLAGE_10TH_STREET_TASK, false);
    BuyVillageFloor(2);
    EXPECT_EQ(StripOnScreen(), VILLAGE_10TH_STREET_TASK);
    pupil.FinishStrip();

    // Counted after the strip, so that the difference of 20 comes from the tenth floor alone.
    const int64_t diamonds = PlayerState::GetDiamondsCount();
    BuyVillageFloor(10);
    game.Tap("Collect");
    game.Wait(3);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), diamonds + 20);
    EXPECT_EQ(VorsaContext::DataHelper().GetAllBonuses().size(), 3u);
}

} // namespace

} // namespace Vorsa
