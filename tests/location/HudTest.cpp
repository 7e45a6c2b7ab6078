/*
 * Drives the city's interface: the top bar, boosts, the buy board and the dialogs for bonuses,
 * managers, settings, offline income and statistics. Tests tap or drag by node path, let the
 * animations finish, then read the texts on screen and compare them with the state behind them.
 * Dialogs are also opened directly through their container, which shows one at a time where the
 * tests ask for two. Timed effects are checked by moving the game's clock instead of waiting.
 */
#include "core/audio/MusicPlayer.h"
#include "core/text/LargeNumber.h"
#include "driver/Sight.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/income/IncomeUtils.h"
#include "engine/scene/Find.h"
#include "location/bonuses/BonusesDialog.h"
#include "location/hud/ResourcePanel.h"
#include "location/managers/ManagerListItemViews.h"
#include "location/scenery/CameraController.h"
#include "location/stats/StatsDialog.h"
#include "story/pointers/PointerTools.h"
#include "story/pointers/TutorialUiPointer.h"
#include "support/CityTest.h"
#include "support/Syndicate.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/settings/SettingsDialog.h"

namespace Vorsa {
namespace {

// How long the tests wait for a video to finish and its reward to arrive.
constexpr double VideoSeconds = 6.5;

class HudTest : public CityTest {
protected:
    static VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }

    // The pause lets a dialog opened or closed by the tap settle before the next step looks at it.
    void Tap(const std::string& target) {
        game.Tap(target);
        game.Wait(0.4);
    }

    // A negative distance swipes towards buying with money, a positive one towards diamonds. The
    // second of waiting lets the board finish before its result is read.
    void Swipe(float distance) {
        game.Drag("BuyBoard/Track/Handle", {distance, 0}, 0.4);
        game.Wait(1);
    }
};

TEST_F(HudTest, TheMoneyCounterFollowsEachChangeAfterItsDelay) {
    // From a start of 10, the 20 shows at once and makes 30, and the 5 follows after two seconds
    // to make 35. The 100 with its negative delay appears in neither reading.
    PlayerState::AppendMoneyCount(5, 2);
    PlayerState::AppendMoneyCount(100, -1);
    PlayerState::AppendMoneyCount(20);
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("TopBar/Money"), "30");
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("TopBar/Money"), "35");
}

TEST_F(HudTest, AVideoStartsAWindowThatSurvivesARestartAndEndsAfterFiveMinutes) {
    for (const char* button : {"Boosts/SpeedUp", "Boosts/Discount"}) {
        Tap(button);
        Tap("Positive");
        game.Wait(VideoSeconds);
    }
    game.Relaunch(60);
    EnterCity(game);
    game.Wait(0.1);
    // Of the 300 s window, 60 pass during the relaunch and several more with the second video and
    // the entry, which leaves between 3:40 and 3:49.
    EXPECT_THAT(game.TextOf("SpeedUp/Timer"), testing::StartsWith("03:4"));
    EXPECT_FLOAT_EQ(Context::MusicPlayer().MusicSpeed(), 1.3f);
    EXPECT_LT(City().CurrentUpgradeDiscountMult(), 1);

    // More than either window has left, including the discount's, which began one video later.
    game.GetClock().Advance(240);
    game.Wait(4);
    EXPECT_FALSE(game.Sees("SpeedUp/Timer"));
    EXPECT_NEAR(Context::MusicPlayer().MusicSpeed(), 1, 0.02);
    EXPECT_EQ(City().CurrentUpgradeDiscountMult(), 1);
}

TEST_F(HudTest, TheRebirthBadgeAppearsAfterARebirthAndExplainsItself) {
    EXPECT_FALSE(game.Sees("Boosts/Rebirth"));
    VorsaContext::DataHelper().SetLong("rebirthKey", 2);
    game.LoadScene("MainScene");
    EXPECT_EQ(game.TextOf("Boosts/Rebirth"), "x4");
    Tap("Boosts/Rebirth");
    EXPECT_THAT(game.TextOf("Message"), testing::ContainsRegex("2.* 4 times"));
}

TEST_F(HudTest, ASwipeBuysOnceAndOnlyPastItsThreshold) {
    PlayerState::AppendMoneyCount(1e15);
    // Too short to count as a purchase, though the money would suffice.
    Swipe(-60);
    EXPECT_EQ(City().RobberiesCount(), 0);
    Swipe(-330);
    EXPECT_EQ(City().RobberiesCount(), 1);
    // The swipe must hand dragging back to the camera, or the city could no longer be scrolled.
    EXPECT_TRUE(CameraController::Instance()->IsDragEnabled());
}

TEST_F(HudTest, WithoutTheMeansASwipeOffersAVideoForMoneyButNoneForDiamonds) {
    // Appending the negated balance empties the wallet.
    PlayerState::AppendMoneyCount(-PlayerState::GetMoneyCount());
    Swipe(200);
    EXPECT_EQ(game.TextOf("Title"), "Out of diamonds");
    EXPECT_FALSE(game.Sees("Offer"));
    Tap("Positive");

    Swipe(-200);
    EXPECT_EQ(game.TextOf("Offer/Amount"), "60");
    Tap("Positive");
    game.Wait(VideoSeconds);
    // The video pays the 60 and no more: the floor is not bought on the player's behalf.
    EXPECT_EQ(PlayerState::GetMoneyCount(), 60);
    EXPECT_EQ(City().RobberiesCount(), 0);
}

TEST_F(HudTest, TheCameraIsFreeAfterTheLastFloorTakesTheBoardAway) {
    const int64_t most = City().GetLocationData().MaxRobberyCount;
    // Leaves one floor to buy. The board vanishes with that purchase, so the camera has to be
    // released even though the swiped object is gone.
    BuildCity(game, {.floors = static_cast<int>(most - 1)});
    PlayerState::AppendMoneyCount(1e300);
    // Brings the board at the bottom of the city into reach, and the wait lets the camera arrive.
    CameraController::Instance()->MoveToLastFloor();
    game.Wait(5);
    Swipe(-300);
    EXPECT_EQ(City().RobberiesCount(), most);
    EXPECT_TRUE(CameraController::Instance()->IsDragEnabled());
}

TEST_F(HudTest, EqualBonusesShareATileAndTheIncomeFallsAgainWhenOneEnds) {
    BuildCity(game, {.floors = 1, .level = 30, .managed = true});
    for (const BonusType type : {BonusType::Bonus4, BonusType::Bonus50, BonusType::Bonus50, BonusType::Bonus50})
        Syndicate::GiveBonus(type);
    // Refreshes the counter first, so that the text kept for comparison already reflects the
    // managed floor.
    Find<ResourcePanel>()->UpdateIncomeValue(false);
    const std::string plainIncome = game.TextOf("TopBar/Income");

    Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
    game.Wait(0.4);
    // Index 1 holds the strongest card, as the x50 total after its use confirms.
    Node& strongest = Find<BonusesDialog>()->GetNode().Find("Stash/Content")->Child(1);
    EXPECT_TRUE(game.Sees("\"x 3\""));
    // Using one of the three equal bonuses lowers the tile's count to 2 and keeps the tile.
    strongest.Find("./Use")->Require<Button>().Clicked();
    game.Wait(1.5);
    EXPECT_TRUE(game.Sees("\"x 2\""));
    EXPECT_EQ(game.TextOf("Total/Value"), "x50");
    EXPECT_EQ(game.TextOf("BonusBadge/Ratio"), "x 50");
    EXPECT_NE(game.TextOf("TopBar/Income"), plainIncome);

    // Just over five minutes, enough to end the bonus. The income text must then match the plain
    // one to the letter.
    game.GetClock().Advance(301);
    game.Wait(1.5);
    EXPECT_FALSE(game.Sees("Total"));
    EXPECT_FALSE(game.Sees("BonusBadge"));
    EXPECT_EQ(game.TextOf("TopBar/Income"), plainIncome);
}

TEST_F(HudTest, TheStashAndItsWindowAreAsHighAsItsRowsOfBonuses) {
    const auto heights = [&] {
        Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
        game.Wait(0.4);
        Node& dialog = Find<BonusesDialog>()->GetNode();
        // Copies the heights before closing, since the dialog's nodes cannot be relied on
        // afterwards.
        const std::pair sizes{dialog.Find("Frame/Well")->Size().y, dialog.Find("Frame")->Size().y};
        Tap("Close");
        return sizes;
    };
    const auto [oneRow, oneRowWindow] = heights();
    for (const BonusType type : {BonusType::Bonus4, BonusType::Bonus50, BonusType::Bonus10}) Syndicate::GiveBonus(type);
    const auto [twoRows, twoRowsWindow] = heights();

    // One row makes the well 10 + 242 + 12 = 264 high and two rows 506. The window has to grow by
    // the same 242, or the rows would outgrow their frame.
    constexpr float Row = 232 + 10;
    EXPECT_FLOAT_EQ(oneRow, 10 + Row + 12);
    EXPECT_FLOAT_EQ(twoRows - oneRow, Row);
    EXPECT_FLOAT_EQ(twoRowsWindow - oneRowWindow, Row);
}

TEST_F(HudTest, TheBonusesPointerShowsTheSecondCardsButtonAndLeavesTheTextsOfEveryCardReadable) {
    // Sorts what is visible inside the dialog into the pointer's pictures and the labels of the
    // stash. Areas are gathered afresh for each frame because the arrow moves.
    const auto arrowAndCards = [] {
        std::vector<Rect> arrow;
        std::vector<std::pair<std::string, Rect>> texts;
        for (const Sight::Thing& thing : Sight::Everything()) {
            if (!thing.node->GetInParents<BonusesDialog>()) continue;
            if (thing.kind == Sight::Thing::Kind::Picture && thing.node->GetInParents<TutorialUiPointer>())
                arrow.push_back(thing.area);
            if (thing.kind == Sight::Thing::Kind::Label && thing.node->Path().find("/Stash/") != std::string::npos)
                texts.emplace_back(thing.node->Path() + " " + thing.text, thing.area);
        }
        return std::pair{arrow, texts};
    };
    // One row of cards, then two: the second row lies beneath the button that the pointer shows.
    using enum BonusType;
    for (const std::vector<BonusType>& given :
         {std::vector{Bonus2, Bonus3, Bonus4}, std::vector{Bonus5, Bonus10, Bonus20}}) {
        for (const BonusType type : given) Syndicate::GiveBonus(type);
        // Resets the stored mark of the pointer, so that it appears again on the second pass.
        Context::DataHelper().SetLong("PointerTools.IndependentPointerDataKeyBonusItemView", 0);
        Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
        game.Wait(1);
        const Node* second = Find<BonusesDialog>()->GetNode().Find("Stash/Content")->Child(2).Find("./Use");
        const auto things = Sight::Matching("Stash/Content/Sample/Use");
        // The cards share one path, so the second one's button is picked out by its node and not
        // by its name.
        const auto use = std::ranges::find(things, second, &Sight::Thing::node);
        ASSERT_NE(use, things.end());
        const Rect button = use->area;
        bool pointed = false;
        // Over a whole bounce.
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrame();
            const auto [arrow, texts] = arrowAndCards();
            ASSERT_FALSE(arrow.empty());
            for (const Rect& piece : arrow) {
                // Coming within 4 units of the button in a single frame is enough, but touching a
                // text in any frame fails.
                pointed |= piece.Grown({4, 4}).Overlaps(button);
                for (const auto& [text, area] : texts) EXPECT_FALSE(piece.Overlaps(area)) << text;
            }
        }
        EXPECT_TRUE(pointed);
        Tap("Close");
    }
}

TEST_F(HudTest, ASponsoredBonusStartsOnlyAfterItsVideo) {
    Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
    game.Wait(0.4);
    Tap("Use");
    Tap("Positive");
    // The bonus must not start when the video does, or breaking the video off would still give it.
    EXPECT_TRUE(Find<BonusesController>()->ActiveBonuses().empty());
    game.Wait(VideoSeconds);
    EXPECT_EQ(Find<BonusesController>()->ActiveBonuses().size(), 1U);
    EXPECT_TRUE(game.Sees("Total"));

    // Set back during play, the clock leaves the time left alone, in the strip as in the bonus's tile.
    game.Run("clock -31536000\nwait 1");
    EXPECT_THAT(game.TextOf("Total/Timer"), testing::MatchesRegex("0[0-9]:[0-9][0-9]"));
    EXPECT_EQ(game.TextOf("Total/Timer"), game.TextOf("Running/Content/Sample/Duration"));
}

TEST_F(HudTest, TheManagersListPutsSpecialOnesFirstAndFollowsEachChoice) {
    BuildCity(game, {.floors = 1});
    const auto hire = [](const char* name, bool special) {
        return GameBalance::BuyManager(City().GetLocation(), ManagerViewType::Manger1, name, "", special);
    };
    const auto ordinary = hire("Ordinary", false);
    const auto special = hire("Special", true);
    Floor(1).ShowManagersListDialog();
    game.Wait(0.4);
    EXPECT_TRUE(game.Sees("Vacant"));
    // Chooses by height on screen, as y grows upwards, so the test follows what the player sees
    // and not the order of the objects.
    const auto assignTopmost = [&] {
        const auto items = FindAll<UnassignedManagerListItemView>();
        const auto* topmost = std::ranges::max(items, {}, [](auto* item) { return item->GetNode().Position().y; });
        topmost->GetNode().Find("./Action")->Require<Button>().Clicked();
    };

    assignTopmost();
    EXPECT_EQ(Floor(1).GetManager(), special);
    // The special manager now has the post, so the ordinary one is the candidate left. Choosing
    // him sends the special one back to the list.
    assignTopmost();
    EXPECT_EQ(Floor(1).GetManager(), ordinary);
    EXPECT_EQ(game.TextOf("Card/Name"), "Ordinary");
    Tap("Card/Action");
    EXPECT_EQ(Floor(1).GetManager(), nullptr);
    EXPECT_EQ(FindAll<UnassignedManagerListItemView>().size(), 2U);
}

TEST_F(HudTest, SettingsAndBonusesNeverStandTogether) {
    Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
    // Asked for while the other is open, the dialog is dropped. It does not turn up after the back
    // key either, as the next lines ask for it again and the reverse order is tried too.
    Dialogs().ShowSettingsDialog();
    EXPECT_EQ(Find<SettingsDialog>(), nullptr);
    Dialogs().OnBackKey();
    Dialogs().ShowSettingsDialog();
    Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>());
    EXPECT_EQ(Find<BonusesDialog>(), nullptr);
    EXPECT_NE(Find<SettingsDialog>(), nullptr);
}

TEST_F(HudTest, TheOfflineDialogWordsTheAbsenceAndPaysWhenThePlayerLeaves) {
    // Units change only past their full value: exactly one day still reads as 24 hours and one
    // hour as 60 minutes, and days appear with 26 hours.
    const std::pair<int64_t, const char*> cases[] = {{TicksPerDay + 2 * TicksPerHour, "1 d 2 h 0 min"},
                                                     {TicksPerDay, "24 h 0 min"},
                                                     {TicksPerHour, "60 min 0 s"},
                                                     {90 * TicksPerSecond, "1 min 30 s"}};
    for (const auto& [ticks, text] : cases) {
        std::vector<int64_t> paidFor;
        Dialogs().ShowGetPassiveIncomeDialog(ticks, 1500,
                                             [&](auto&, int64_t duration, double) { paidFor.push_back(duration); }, {});
        game.Wait(0.4);
        // A tap on a bare point must leave the dialog open, as its text is read next.
        Tap("10 640");
        EXPECT_EQ(game.TextOf("Away/Duration"), text);
        game.Away(1);
        // Leaving the game calls the handler exactly once, with a duration of 0, and closes the
        // dialog.
        EXPECT_THAT(paidFor, testing::ElementsAre(0));
        EXPECT_FALSE(Dialogs().HasActiveDialog());
    }
}

TEST_F(HudTest, TheStatisticsSumTheManagedFloorsAndShowTheirHelpOnce) {
    BuildCity(game, {.floors = 12, .level = 5});
    // Floor 2 alone gets a manager, so the total over the managed floors must equal its income.
    Syndicate::Staff(Floor(2).GetWorkplace(), ManagerBonusType::Capacity);
    const auto manager = VorsaContext::DataHelper().GetManager(*Floor(2).GetWorkplace());
    const double income =
        IncomeUtils::GetActiveIncomePerSecond(Floor(2).GetWorkplaceSetup(), *Floor(2).GetWorkplace(), manager.get());
    VorsaContext::DataHelper().SetLong("stats_help_shown", 2);

    for (const bool first : {true, false}) {
        Node& dialog = Dialogs().ShowStatsDialog(City()).GetNode();
        game.Wait(0.4);
        EXPECT_EQ(game.Sees("Frame/Help"), first);
        if (first) {
            // Brings both rectangles into one space, as nodes with different parents cannot be
            // compared by their own bounds. With y upwards, the list must begin above the top of
            // the help.
            const auto onScreen = [&](const char* path) {
                const Node& node = *dialog.Find(path);
                return node.Transform() * node.Bounds();
            };
            EXPECT_TRUE(onScreen("Frame").Contains(onScreen("Frame/Help")));
            EXPECT_GT(onScreen("Frame/Well/List").min.y, onScreen("Frame/Help").max.y) << "the help covers the list";
        }
        EXPECT_EQ(game.TextOf("Robberies/Stage/Rate"), LargeNumber::ToString(income) + "/s");
        EXPECT_THAT(game.TextOf("Floor/Manager/Skill"), testing::HasSubstr("50%"));
        // Scrolls to the end of the list: the last floor comes into view and the managed floor 2
        // leaves it.
        game.Drag("Well/List", {0, -500}, 0.1);
        game.Wait(3);
        EXPECT_TRUE(game.Sees("\"Floor 12\""));
        EXPECT_FALSE(game.Sees("Floor/Manager"));
        Tap("Close");
    }
}

} // namespace
} // namespace Vorsa
