/*
 * Checks how the boss, the governor, the dialogs and the tutorial's hints share one screen: who
 * speaks, who waits and what a tap reaches. The tests prompt them with broadcast messages, with
 * words marked on BossInfo or by opening dialogs directly, then let frames pass and look at what
 * is in sight. Saved marks are reset through the data helper before the event that should read
 * them. For covering, CoveredByTheBoss and BossOnFrames give a list in which each entry is a
 * failure, so an empty list is the pass.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/startup/GameController.h"
#include "driver/Sight.h"
#include "economy/prizes/ChestUtils.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/wheel/RouletteButtonController.h"
#include "story/BossSight.h"
#include "story/Pupil.h"
#include "story/comics/ComicsUtils.h"
#include "story/comics/ComicsesController.h"
#include "story/highlights/TutorialBlackout.h"
#include "story/highlights/TutorialHighlightableItem.h"
#include "story/highlights/TutorialHighlightableItemsHandler.h"
#include "story/highlights/TutorialInteractionMask.h"
#include "story/hints/BossInfo.h"
#include "story/hints/TutorialView.h"
#include "story/pointers/SwipeButtonHelp.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "support/CityTest.h"
#include "support/TallScreen.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <functional>

namespace Vorsa {

namespace {

class HintsTest : public CityTest {
protected:
    using CityTest::CityTest;
    // In seconds, 86400, the unit in which the clock is advanced.
    static constexpr double Day = 24 * 3600;

    void Press(const std::string& target) {
        // The wait before lets a window finish coming up, and the one after lets the tap take
        // effect, so callers can check the screen at once. Each press therefore costs about 1.4
        // seconds of game time.
        game.Wait(0.7);
        game.Tap(target);
        game.Wait(0.7);
    }

    /// Opens and closes a dialog on another day, and tells whether the boss steps in.
    bool BossSpeaksAfter(double seconds) {
        // The clock moves first, so that the dialog already opens and closes on the later day.
        // With 0 it stands still, which is how the tests ask about the same day.
        game.GetClock().Advance(seconds);
        Press("Settings");
        Press("Frame/Close");
        return game.Sees("Story/Boss");
    }

    // The promise comes from reading the CHESTS strip and collecting its prize. With `putAway`
    // false the boss's card stays up, for tests of what must wait behind it.
    void HearTheBossPromise(bool putAway = true) {
        Find<ComicsesController>()->PresentComics(ComicsType::CHESTS);
        Pupil(game).FinishStrip();
        Press("Collect");
        game.Wait(2);
        if (putAway) Press("Boss/Stand/Card/Action");
    }

    /// On a City of three floors, with a word of the boss that is about none of them: the dialogs that the player
    /// opens, and those that open by themselves.
    /// A City of three floors, where the boss has something to say; whether his cloud says it.
    bool SpeakInACity() {
        BuildCity(game, {.floors = 3});
        game.Wait(1);
        Find<BossInfo>()->MarkInfo("TutorPurchasedFourthRobbery");
        game.Wait(2);
        // Returned and not asserted here, so that a caller can stop its own test with ASSERT_TRUE.
        return game.Sees("BossCloud/Cloud/Text");
    }

    // Opens the dialogs one after another in the same game. Each entry starts from what the last
    // one left, so a dialog has to be shut completely before the next one opens.
    void WaitsFoldedOverEveryDialog() {
        ASSERT_TRUE(SpeakInACity());
        struct Opening {
            const char* name;
            std::function<void()> open;
            std::string close;
        };
        // The lambdas capture by reference and run only within this call. An empty `close` means
        // that the entry is shut with the back key, as for the privacy entry, which puts one
        // dialog on top of another.
        const Opening openings[]{
            {"shop", [&] { Press("BottomBar/Shop"); }, "Frame/Close"},
            {"wheel", [] { VorsaDialogsContainer::Current().ShowRouletteDialog(); }, "Frame/Close"},
            {"bonuses", [&] { Press("Boosts/Bonuses"); }, "Frame/Close"},
            {"stats", [&] { Press("BottomBar/Stats"); }, "Frame/Close"},
            {"prize",
             [] { VorsaDialogsContainer::Current().ShowGetPrizeDialog("", "", PrizeItem::OfDiamonds(5), {}, true); },
             "Collect"},
            {"daily prizes", [] { VorsaDialogsContainer::Current().ShowDailyPrizesDialog(); },
             "dialog_daily_prizes/Frame/Close"},
            {"privacy over the settings",
             [&] {
                 Press("TopBar/Settings");
                 Press("dialog_settings/Frame/Privacy");
             },
             ""},
            {"opened chest",
             [&] {
                 ChestUtils::AddChests(ChestType::BRONZE, 1);
                 VorsaDialogsContainer::Current().ShowChestsListDialog();
                 game.Wait(1);
                 // A failed ASSERT returns from this lambda only; the HasFailure check in the
                 // frame loop below then ends the whole walk.
                 ASSERT_TRUE(VorsaDialogsContainer::Current().ShowOpenChestDialog(ChestType::BRONZE));
             },
             ""},
        };
        for (const Opening& opening : openings) {
            SCOPED_TRACE(opening.name);
            opening.open();
            // Through the dialog's coming up, and a while after.
            for (int frame = 0; frame < 90; ++frame) {
                // Frames are run one at a time, so that even a single frame in which the boss is
                // in the way is caught and can be named.
                game.RunFrame();
                EXPECT_FALSE(game.Sees("BossCloud/Cloud/Text")) << frame;
                for (const std::string& covered : CoveredByTheBoss()) ADD_FAILURE() << covered;
                // Nor a dialog beneath the top one, which is dimmed but still there.
                for (const std::string& covered : BossOnFrames()) ADD_FAILURE() << covered;
                // Stops at the first bad frame, which would otherwise be reported again for up to
                // 90 frames and carried into the next dialogs.
                if (HasFailure()) return;
            }
            // The back key is pressed for as long as it reports having done something, which shuts
            // stacked dialogs from the top down. The cloud's return is not checked for these
            // entries.
            if (opening.close.empty()) {
                while (VorsaDialogsContainer::Current().OnBackKey()) game.Wait(0.5);
                continue;
            }
            Press(opening.close);
            game.Wait(2);
            EXPECT_TRUE(game.Sees("BossCloud/Cloud/Text")) << "once the dialog is closed";
        }
    }

    static void RemoveLock(LockType lock) {
        // Only the message is sent; the lock itself is not opened through LockUtils here.
        Messenger::Broadcast(MessageKeys::LockRemoved, Bundle().Set(MessageKeys::LockTypeValue, lock));
    }

    static void Finish(TUTOR_NAME_ID step) {
        // The step's id travels with the message, so listeners can tell the end of their own step
        // from that of another.
        Messenger::Broadcast(TutorialMessageKeys::TutorialComplete, Bundle().Set(TutorialBundleKeys::TutorialID, step));
    }
};

class TallHintsTest : public HintsTest {
protected:
    // The constructors that HintsTest inherits pass the screen on to CityTest.
    TallHintsTest() : HintsTest(TallScreen()) {}
};

TEST_F(HintsTest, TheBossBringsHisChestsOnceOnTheNextDay) {
    HearTheBossPromise();
    EXPECT_FALSE(BossSpeaksAfter(0));
    // An ASSERT, because the next lines press the card that he must have brought.
    ASSERT_TRUE(BossSpeaksAfter(Day));
    Press("Boss/Stand/Card/Action");
    Press("Collect");
    game.Wait(2);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::PLATINUM), 2);
    // The day is the same and the chests have been handed over, so another dialog must not bring
    // him back.
    EXPECT_FALSE(BossSpeaksAfter(0));
}

TEST_F(HintsTest, TheBossDoesNotWaitForTheDayAfter) {
    HearTheBossPromise();
    // The test above passes with one day; here the clock jumps over the next day altogether, and
    // the promise has lapsed.
    EXPECT_FALSE(BossSpeaksAfter(2 * Day));
}

TEST_F(HintsTest, TheGovernorHoldsHisNewsWhileADialogIsOpenAndLeadsToTheMapAndOnToAGame) {
    Press("Settings");
    // Sent while the settings are open, so the news has to be held back until they close and must
    // not be lost.
    RemoveLock(LockType::Runner);
    game.Wait(0.7);
    EXPECT_FALSE(game.Sees("Story/Governor"));
    Press("Frame/Close");
    Press("Governor/Stand/Card/Action");

    // Resets the saved mark of this tutorial before the map is entered, so that the governor has
    // something to say there.
    Context::DataHelper().SetLong("GovernorTutorialController_governor_fly_or_die_tutorial", 0);
    RemoveLock(LockType::CityScene);
    Press("Governor/Stand/Card/Action");
    game.UntilScene("MapScene");
    Press("Governor/Stand/Card/Action");
    game.UntilScene("FlyOrDieScene");
    // Entering the map again shows that his card there comes once only.
    game.LoadScene("MapScene");
    game.Wait(0.7);
    EXPECT_FALSE(game.Sees("Story/Governor"));
}

TEST_F(HintsTest, TheBossSpeaksOnTheScreenWhereverTheCameraIs) {
    BuildCity(game, {.floors = 5});
    game.Wait(1);
    Find<BossInfo>()->MarkInfo("TutorUpgradeRobbery");
    // The drag moves the camera away from where the word was marked, and the cloud still has to be
    // in view.
    game.Drag("20 900", {0, -700}, 0.5);
    game.Wait(2);
    EXPECT_TRUE(game.Sees("BossCloud/Cloud/Text"));
}

TEST_F(HintsTest, TheBossWaitsFoldedOverADialogThatHisWordIsNotAboutAndCoversNothingOfItOrOfTheScreen) {
    WaitsFoldedOverEveryDialog();
}

TEST_F(TallHintsTest, TheBossWaitsFoldedOverADialogThatHisWordIsNotAboutAndCoversNothingOfItOrOfTheScreen) {
    WaitsFoldedOverEveryDialog();
}

TEST_F(HintsTest, TheBossWaitsFoldedOutOfTheWayOfTheBonusHelicopterUntilItHasFlown) {
    Context::DataHelper().SetLong(RouletteButtonController::ROULETTE_IS_OPENED, 1);
    BuildCity(game, {.floors = 3});
    game.Wait(1);
    Find<BossInfo>()->MarkInfo("TutorPurchasedFourthRobbery");
    // Waits up to 90 seconds for the helicopter, which comes in its own time.
    game.Until("Helicopter/Aircraft", 90);
    // On its way in, and waiting for its tap.
    for (const double seconds : {5, 30}) {
        game.Wait(seconds);
        // Read again on each pass, because the helicopter moves between the two looks.
        const Rect helicopter = Sight::Matching("Helicopter/Aircraft").at(0).area;
        // The filter picks the helicopter out by its area, so this asks only whether the boss
        // covers it; the call below uses the helper's own choice of things.
        EXPECT_THAT(CoveredByTheBoss([&](const Sight::Thing& thing) { return thing.area == helicopter; }),
                    testing::IsEmpty());
        EXPECT_THAT(CoveredByTheBoss(), testing::IsEmpty());
        EXPECT_FALSE(game.Sees("BossCloud/Cloud/Text"));
        // Folded means that the words are gone while his face stays in sight.
        EXPECT_TRUE(game.Sees("BossCloud/Boss/Face"));
    }
    Press("Helicopter/Aircraft");
    // Declining the offer lets the helicopter leave, and only then may the cloud unfold.
    Press("Negative");
    game.Wait(6);
    EXPECT_TRUE(game.Sees("BossCloud/Cloud/Text")) << "once it has flown";
}

TEST_F(HintsTest, TheBossWaitsFoldedWhileAMenuOfTheScreenOpensWhereHeStands) {
    ASSERT_TRUE(SpeakInACity());
    Press("Honours/Open");
    // Where no dialog covers the world, its buttons, such as the level signs, are there to be tapped as well.
    const auto tapped = [](const Sight::Thing& thing) {
        return thing.node->GetSpace() == Space::Screen || thing.kind == Sight::Thing::Kind::Button;
    };
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrame();
        for (const std::string& covered : CoveredByTheBoss(tapped)) ADD_FAILURE() << covered << " at frame " << frame;
        if (HasFailure()) return;
    }
    EXPECT_FALSE(game.Sees("BossCloud/Cloud/Text"));
    // The same button shuts the menu again.
    Press("Honours/Open");
    game.Wait(2);
    EXPECT_TRUE(game.Sees("BossCloud/Cloud/Text")) << "once the menu is shut";
}

TEST_F(HintsTest, TheBossAndHisCardSpeakOneAtATime) {
    ASSERT_TRUE(SpeakInACity());

    // Leaves the card standing while the earlier word still waits in the cloud.
    HearTheBossPromise(false);
    ASSERT_TRUE(game.Sees("Story/Boss"));
    // The whole cloud must be out of sight, face included, unlike under a dialog, where only its
    // words fold away.
    EXPECT_FALSE(game.Sees("BossCloud"));
    // A word that comes while the card speaks waits as well.
    Find<BossInfo>()->MarkInfo("TutorPurchasedFifthRobbery");
    game.Wait(2);
    EXPECT_FALSE(game.Sees("BossCloud"));

    Press("Boss/Stand/Card/Action");
    game.Wait(2);
    EXPECT_TRUE(game.Sees("BossCloud/Cloud/Text"));
    // The word marked last is the one spoken: this text belongs to the fifth robbery and not to
    // the fourth, which was marked before the card came.
    EXPECT_THAT(game.TextOf("BossCloud/Cloud/Text"), testing::StartsWith("Five floors"));
}

TEST_F(HintsTest, TheGovernorsCardTakesTheTapsOnItAndATapBesideItPutsItAway) {
    LockUtils::OpenGameExtension(LockType::EscapeGame);
    // The mark is reset before the map loads, so that the card is there on arrival.
    Context::DataHelper().SetLong("GovernorTutorialController_governor_escape_tutorial", 0);
    game.LoadScene("MapScene");
    game.Wait(1);
    ASSERT_TRUE(game.Sees("Story/Governor"));
    // Two points that lie on the card; the tap at "360 300" below falls beside it.
    for (const char* onTheCard : {"360 1000", "160 800"}) {
        game.Tap(onTheCard);
        game.Wait(1);
        EXPECT_TRUE(game.Sees("Story/Governor")) << onTheCard;
    }
    game.Tap("360 300");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Story/Governor"));
    EXPECT_EQ(PerRun<Scenes>().Current(), "MapScene") << "the tap beside the card reaches nothing else";
}

TEST_F(HintsTest, WhatOpensByItselfWaitsUntilNoCardOrDialogIsOnTheScreen) {
    RemoveLock(LockType::Runner);
    game.Wait(1);
    ASSERT_TRUE(game.Sees("Story/Governor"));
    // Makes the prompt count as not yet shown, so that the check that follows has a reason to open
    // it.
    Context::DataHelper().SetLong(GameController::ShownFirstTimeRateAppKey, 0);
    Find<GameController>()->CheckWhetherNeedToShowRateAppDialog();
    // Eleven seconds, so that the prompt is shown to be held back and not merely late.
    game.Wait(11);
    EXPECT_FALSE(game.Sees("dialog_rate_game")) << "over the governor's card";

    Press("Governor/Stand/Card/Action");
    EXPECT_TRUE(game.Sees("dialog_rate_game"));
    // Asked for while the prompt is open, so it has to wait its turn and appear when the prompt is
    // declined.
    VorsaDialogsContainer::Current().ShowGetPassiveIncomeDialog(TicksPerHour, 100, {}, {});
    game.Wait(1);
    EXPECT_FALSE(game.Sees("dialog_get_passive_income")) << "stacked on the prompt";
    Press("Negative");
    EXPECT_TRUE(game.Sees("dialog_get_passive_income"));
}

TEST_F(HintsTest, TheDailyPrizesWaitForTheWelcomeBack) {
    // Managed floors and a whole day away make both dialogs due at the same launch, which is what
    // puts their order to the test.
    BuildCity(game, {.floors = 3, .managed = true});
    game.Relaunch(Day);
    game.UntilScene("MainScene");
    game.Until("dialog_get_passive_income");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("dialog_daily_prizes"));
    Press("Collect");
    EXPECT_TRUE(game.Sees("dialog_daily_prizes"));
}

TEST_F(HintsTest, LootThatPilesUpPointsAtTheStatisticsUntilTheyHaveBeenOpened) {
    BuildCity(game, {.floors = 1});
    // Sets the bag to 1000 and then gives money `times` times, each gift counting as one overflow.
    // The count runs on between calls: two gifts show no hand, and the one of the next call, the
    // third in all, does. After the statistics have been opened, three more no longer bring it.
    const auto overflow = [&](int times) {
        Bag(Floor(1)) = 1000;
        while (times-- > 0) Floor(1).GiveMoney(1);
        game.Wait(0.1);
        return game.Sees("Stats/Hand");
    };
    EXPECT_FALSE(overflow(2));
    EXPECT_TRUE(overflow(1));
    Press("BottomBar/Stats");
    Press("Frame/Close");
    EXPECT_FALSE(overflow(3));
}

TEST_F(HintsTest, AMaskSwallowsEveryTapThenLetsOnlyItsItemBeTappedUntilItsStepEnds) {
    const auto& items = Context::TutorialHighlightableItemsHandler();
    // An item that is not on the screen throws instead of giving null, so the address taken for
    // the mask's target below comes from an item that was found.
    EXPECT_THROW(items.TryGetItem(TutorialHighlightType::UPGRADE_WORKPLACE_DIALOG_VIEW_BUTTON), std::invalid_argument);
    const TutorialInteractionMaskData data{.ID = TUTOR_NAME_ID::Start,
                                           .Size = {100, 100},
                                           .Delay = 1,
                                           .BlackoutData = {{140, 140}, {0, 0}},
                                           .TargetTransform =
                                               &items.TryGetItem(TutorialHighlightType::UI_BONUSES_BUTTON).GetNode()};
    auto& blackout = Template("Templates/Tutorial/Blackout").Instantiate<TutorialBlackout>(FindWithTag("MainCanvas"));
    blackout.ShowBlackout(data);
    // The blackout and the mask are set up from the same data, so they share the step, the delay
    // and the target.
    Context::TutorialModule().InteractionMask().SetupInteractionMask(data);
    game.Wait(0.5);
    // Half a second in, the delay of 1 second has not passed, so even the target is blocked. A
    // second later it alone can be tapped.
    EXPECT_FALSE(game.CanTap("Boosts/Bonuses"));
    game.Wait(1);
    // Another step's end must not lift the mask, which was set up for Start.
    Finish(TUTOR_NAME_ID::BuyRobbery);
    EXPECT_TRUE(game.CanTap("Boosts/Bonuses"));
    EXPECT_FALSE(game.CanTap("Settings"));
    EXPECT_EQ(blackout.Get<Group>()->alpha, 1);

    // The end of its own step frees the screen and fades the blackout from 1 to 0.
    Finish(TUTOR_NAME_ID::Start);
    game.Wait(0.3);
    EXPECT_TRUE(game.CanTap("Settings"));
    EXPECT_EQ(blackout.Get<Group>()->alpha, 0);
}

TEST_F(HintsTest, AHintBubbleOpensInwardsAndItsSwipeDragsTheGhostKnobAlong) {
    Node& target = Node::Create("Target");
    // The target stands left of the centre, so the bubble has to open to the right, which puts its
    // text at a positive x.
    target.SetPosition({-2, 0});
    auto& hint = Template("Templates/Tutorial/HintBubble").Instantiate<TutorialView>();
    int taps = 0;
    hint.Show(TutorialType::START, "TutorBuyRobbery", target, [&](TutorialType) { ++taps; });
    EXPECT_GT(hint.GetNode().Find("Text")->At().x, 0);
    hint.SetupClickHand(target, [&] { taps += 10; }, {0, 0.5});
    Press("HintBubble/Hand");
    // The bubble's handler adds 1 and the hand's adds 10, so 11 means that one tap reached both of
    // them exactly once.
    EXPECT_EQ(taps, 11);

    auto& knob = Template("Templates/Tutorial/GhostKnob").Instantiate<SwipeButtonHelp>();
    // The swipe is given to the hint and not to the knob, which has to follow it: past -1.5 on the
    // way to -2 and, half a second later, back at its start.
    hint.SetupSwipeHand({0, 0}, {-2, 0});
    knob.EnableHelp();
    game.Wait(0.7);
    EXPECT_LT(knob.GetNode().Position().x, -1.5);
    game.Wait(0.5);
    EXPECT_EQ(knob.GetNode().Position().x, 0);
}

TEST_F(HintsTest, TheMapTellsOfTheHuntsOnceTheyAreOpenAndLeadsToThem) {
    ComicsUtils::SetComicsShown(ComicsType::WANTED_PERSONS_ACCESS, false);
    // The strip is unread but its lock is closed, so the first visit must stay silent. The lock
    // alone changes before the second visit.
    LockUtils::CloseGameExtension(LockType::WantedPersons);
    game.LoadScene("MapScene");
    EXPECT_EQ(StripOnScreen(), ComicsType::NONE);
    LockUtils::OpenGameExtension(LockType::WantedPersons);
    game.LoadScene("MapScene");
    EXPECT_EQ(StripOnScreen(), ComicsType::WANTED_PERSONS_ACCESS);
    Pupil(game).FinishStrip();
    game.UntilScene("WantedScene");
}

} // namespace

} // namespace Vorsa
