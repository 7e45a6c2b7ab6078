/*
 * Plays the tutorial from a new save, with Pupil touching only what the game points at, and checks
 * the story, the locks, the pointers and the boss along the way. PlayUntil drives it: before each
 * act it tops up the money, notes what has arrived and calls the test's own callback, and it stops
 * when the wanted step is current. Callbacks mostly watch, but one of them quits the game. Other
 * tests begin from an old save, a replaced save or floors bought ahead of their steps. Every
 * relaunch is followed by Enter, since the pupil needs the main scene to act in.
 */
#include "core/cloud/Snapshot.h"
#include "core/messages/Messenger.h"
#include "core/util/EnumName.h"
#include "economy/prizes/ChestUtils.h"
#include "engine/scene/Time.h"
#include "location/scenery/CameraController.h"
#include "platform/Platform.h"
#include "platform/services/HouseAds.h"
#include "story/BossSight.h"
#include "story/Pupil.h"
#include "story/comics/ComicsUtils.h"
#include "story/hints/BossInfo.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/CrewGuide.h"
#include "story/pointers/PointerTools.h"
#include "story/pointers/RobberyPointer.h"
#include "story/pointers/TutorialViewUI.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "story/tutorial/TutorialModule.h"
#include "support/GameTest.h"
#include "support/Syndicate.h"
#include "support/TallScreen.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <iostream>
#include <set>

namespace Vorsa {

namespace {

using enum TUTOR_NAME_ID;
using testing::ElementsAre;

/// The least time between two adverts.
constexpr double AdvertPause = 180;

class TutorialTest : public NewPlayerTest {
protected:
    using NewPlayerTest::NewPlayerTest;

    void Enter() {
        game.UntilScene("MainScene");
        game.Wait(0.5);
    }

    /// Follows the game up to a step, with all the money it takes from `richFrom` on, and notes each strip and lock as
    /// it arrives.
    void PlayUntil(
        TUTOR_NAME_ID goal, const std::function<void()>& beforeEachAct = [] {}) {
        // The goal is compared for equality, so a step that is already behind, or that is jumped
        // over, is not recognised and the play runs on to the limit below. If the goal is current
        // from the start, nothing is done and the callback is not called.
        for (int acts = 0; CurrentStep() != goal; ++acts) {
            // Turns a tutorial that no longer moves on into a failure with the interface printed,
            // where the loop would otherwise never end.
            if (acts > 1500) {
                game.PrintInterface(std::cout);
                throw std::runtime_error("stuck at " + EnumName(CurrentStep()));
            }
            // Steps are compared by their order in the enum. The gift of 1e21 is repeated only
            // when less than 1e20 is left, so it is not added at every act.
            if (CurrentStep() >= richFrom && PlayerState::GetMoneyCount() < 1e20) PlayerState::AppendMoneyCount(1e21);
            NoteArrivals();
            beforeEachAct();
            pupil.Act();
        }
        // The last act may bring something together with the goal, after the loop has made its
        // last note.
        NoteArrivals();
    }

    void NoteArrivals() {
        using enum LockType;
        // Keeps each name once, at the place where it was first seen, since locks stay open and a
        // strip may be up for several looks.
        const auto note = [this](std::string name) {
            if (std::ranges::count(arrivals, name) == 0) arrivals.push_back(std::move(name));
        };
        // Locks that open between two looks are noted in the order of this list, and before any
        // strip, so the order affects what ExpectTheWholeStory compares.
        for (LockType lock :
             {EnableSnoopManager, EnableCollectorManager, EnableBullyManager, EnableButtonBonus, EnableButtonChest,
              EnableMapButton, EnableButtonTask, EscapeGame, WantedPersons, FlyOrDieGame})
            if (LockUtils::IsAvailable(lock)) note(EnumName(lock));
        if (StripOnScreen() != ComicsType::NONE) note(EnumName(StripOnScreen()));
    }

    void ExpectTheWholeStory() {
        // The exchange empties the list, so that a second playthrough is compared on its own and
        // not against names kept from the first.
        EXPECT_THAT(std::exchange(arrivals, {}),
                    ElementsAre("PRE_START_1", "PRE_START_2", "START", "MEET_BOSS", "EnableSnoopManager",
                                "EnableCollectorManager", "EnableBullyManager", "EnableButtonBonus",
                                "SCIENTIST_SPEED_UP_ACCESS", "EnableButtonChest", "CHESTS", "EnableMapButton",
                                "MEET_GOVERNOR_MAP_ACCESS", "EnableButtonTask", "DAILY_TASKS", "EscapeGame",
                                "WantedPersons", "FlyOrDieGame"));
        EXPECT_EQ(VorsaContext::DataHelper().GetRobberyWorkplaces(LocationType::City).size(), 8u);
    }

    /// The pointers in sight that the current step does not own: those on the screen beneath the dialogs and strips.
    static size_t OptionalPointersInSight() {
        // A set of nodes, because one pointer may be made of several pictures and must count once.
        std::set<const Node*> pointers;
        for (const Sight::Thing& thing : Sight::Everything()) {
            const Node& node = *thing.node;
            // Skips what lies in the world and what belongs to a dialog or a strip, which leaves
            // the pointers on the screen itself.
            if (thing.kind != Sight::Thing::Kind::Picture || node.GetSpace() != Space::Screen ||
                node.GetInParents<Dialog>() || node.GetInParents<ComicsController>())
                continue;
            const Component* pointer = node.GetInParents<TutorialArrow>();
            if (!pointer) pointer = node.GetInParents<TutorialViewUI>();
            if (!pointer) pointer = node.GetInParents<TutorialUiPointer>();
            if (pointer) pointers.insert(&pointer->GetNode());
        }
        return pointers.size();
    }

    /// Whether an arrow at a worker or a post touches the boss's cloud or his face, which stand on the screen over the
    /// roof.
    static bool AnArrowMeetsTheCloud() {
        // The areas are gathered first and compared afterwards, because an arrow may come before
        // the cloud in the list. If either side is missing, nothing overlaps and the answer is
        // false.
        std::vector<Rect> cloud;
        std::vector<Rect> arrows;
        for (const Sight::Thing& thing : Sight::Everything()) {
            if (thing.kind != Sight::Thing::Kind::Picture) continue;
            if (thing.node->GetInParents<BossInfo>()) cloud.push_back(thing.area);
            if (thing.node->GetInParents<RobberyPointer>() || thing.node->GetInParents<CrewGuide>())
                arrows.push_back(thing.area);
        }
        return std::ranges::any_of(arrows, [&](const Rect& arrow) {
            return std::ranges::any_of(cloud, [&](const Rect& piece) { return piece.Overlaps(arrow); });
        });
    }

    /// The level signs and the HUD's buttons that the boss's cloud or his face covers while no dialog moves them.
    static std::vector<std::string> CoveredByTheCloud() {
        std::vector<Rect> cloud;
        // Looked up once and walked twice: the boss's pictures have to be known before any button
        // can be judged against them.
        const auto things = Sight::Everything();
        for (const Sight::Thing& thing : things)
            if (thing.kind == Sight::Thing::Kind::Picture && thing.node->GetInParents<BossInfo>())
                cloud.push_back(thing.area);
        std::vector<std::string> covered;
        for (const Sight::Thing& thing : things) {
            const std::string path = thing.node->Path();
            // Only buttons count, and of those the signs at the end of a floor's path and whatever
            // lies under the HUD's screen.
            if (thing.kind != Sight::Thing::Kind::Button ||
                (!path.ends_with("/UpgradeSign") && path.find("/Hud/Screen/") == std::string::npos))
                continue;
            if (std::ranges::any_of(cloud, [&](const Rect& piece) { return piece.Overlaps(thing.area); }))
                covered.push_back(EnumName(CurrentStep()) + ": " + path);
        }
        return covered;
    }

    /// Plays the whole tutorial and gives what the cloud covered, and the optional pointers seen while the boss spoke.
    std::pair<std::vector<std::string>, std::vector<std::string>> WatchTheBoss() {
        Enter();
        std::vector<std::string> covered;
        std::vector<std::string> pointers;
        PlayUntil(AllComplete, [&] {
            // Dialogs and strips are left out, since this watch is about the bare screen.
            if (VorsaDialogsContainer::Current().HasActiveDialog() || StripOnScreen() != ComicsType::NONE) return;
            // The boss is looked up each time and may not be there, so the pointer is tested
            // before he is asked whether he speaks. This check comes before the one on the camera
            // and so holds at any height.
            if (const auto* boss = Find<BossInfo>(); boss && boss->Speaks() && OptionalPointersInSight() > 0)
                pointers.push_back(EnumName(CurrentStep()));
            // Covering is judged only once the camera's relative position has reached 1; below
            // that the look is skipped.
            if (CameraController::Instance()->RelativePosition() < 1) return;
            for (std::string& each : CoveredByTheCloud())
                if (std::ranges::count(covered, each) == 0) covered.push_back(std::move(each));
        });
        return {covered, pointers};
    }

    static bool IsFinished(TUTOR_NAME_ID step) {
        return Context::TutorialModule().Controller().ProgressService().IsFinished(step);
    }

    /// A save from before the tutorial: floors, but no step, lock or migration.
    void MakeOldSave(int floors, int64_t firstLevel) {
        // Lets the new game run a frame before the floors are written into its data.
        game.RunFrame();
        Syndicate::Found(LocationType::City, floors);
        const auto first = VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, 1);
        first->Level = firstLevel;
        // The level is changed on the record, which then has to be set again to reach the store.
        Context::DataHelper().Set(first);
        // A bonus that the migration is expected to clear away, so its absence later shows that
        // the migration ran.
        Syndicate::GiveBonus(BonusType::Bonus2);
        // With its mark at 0 the migration counts as not done, and the relaunch below runs it on
        // the floors just stored.
        Context::DataHelper().SetLong("TutorialMigrator.MigrationCompletedKey0.5.0", 0);
        game.Relaunch();
        Enter();
    }

    Pupil pupil{game};
    // Until this step the pupil has to manage on what he earns; a test may move it.
    TUTOR_NAME_ID richFrom = PurchaseHelperSnoop;
    std::vector<std::string> arrivals;
};

TEST_F(TutorialTest, NoAdvertInterruptsTheGuidedStartOfASlowPlayer) {
    Enter();
    std::vector<std::string> interrupted;
    const auto noteAdverts = [&] {
        // Looked at before each act, so an advert is noted with the step at which it was up.
        if (Platform::Current().Ads().NowShowing() != HouseAds::Showing::Nothing)
            interrupted.push_back(EnumName(CurrentStep()));
    };
    PlayUntil(ClickOnUpgradesButton, noteAdverts);
    // Long enough for an advert to be due at the first upgrade.
    game.Wait(AdvertPause);
    // Goes on from the current step with the same list, now that the pause between adverts has
    // passed.
    PlayUntil(AllComplete, noteAdverts);
    EXPECT_THAT(interrupted, testing::IsEmpty());
}

TEST_F(TutorialTest, TheBossCoversNoSignOrButtonAndNoOptionalPointerInterruptsHim) {
    const auto [covered, pointers] = WatchTheBoss();
    EXPECT_THAT(covered, testing::IsEmpty());
    EXPECT_THAT(pointers, testing::IsEmpty());
}

TEST_F(TutorialTest, OverTheDialogsOfTheTutorialTheBossSpeaksBesideThoseThatPointForHisStepAndCoversNothingOfThem) {
    Enter();
    std::set<std::string> spokeBeside;
    std::set<std::string> covered;
    PlayUntil(AllComplete, [&] {
        // Only the top dialog is judged, as it is the one that the player is using.
        Dialog* top = VorsaDialogsContainer::Current().TopDialog();
        if (!top || StripOnScreen() != ComicsType::NONE) return;
        // Long enough for the pointer at the upgrade to come up, which a player this quick never waits for.
        if (CurrentStep() == UpgradeRobbery && !spokeBeside.contains("UpgradeRobbery")) game.Wait(1.5);
        if (game.Sees("BossCloud/Cloud/Text")) spokeBeside.insert(EnumName(CurrentStep()));
        // The dialog's own texts and buttons, and whatever a tap would reach.
        for (std::string& each : CoveredByTheBoss([&](const Sight::Thing& thing) {
                 // Counts everything inside the top dialog, and outside it only what listens for
                 // taps and can really be reached.
                 return thing.node->IsInside(top->GetNode()) || (thing.Listens() && Sight::Reach(thing));
             }))
            covered.insert(EnumName(CurrentStep()) + ": " + each);
    });
    EXPECT_THAT(covered, testing::IsEmpty());
    // Guards the check above, which would also hold if the boss never spoke beside a dialog.
    // Further steps may be in the set, but these two must be.
    EXPECT_THAT(spokeBeside, testing::IsSupersetOf({"UpgradeRobbery", "PurchaseHelperSnoop"}));
}

class TallTutorialTest : public TutorialTest {
protected:
    TallTutorialTest() : TutorialTest(TallScreen()) {}
};

TEST_F(TallTutorialTest, TheBossCoversNoSignOrButtonOnATallPhone) {
    // Takes only what was covered; the optional pointers are checked on the usual screen.
    EXPECT_THAT(WatchTheBoss().first, testing::IsEmpty());
}

TEST_F(TutorialTest, ThePointersLeadFromANewSaveToTheEighthFloorAndDoSoAgainAfterARebirth) {
    Enter();
    size_t mostPointers = 0;
    PlayUntil(AllComplete, [&] {
        const size_t pointers = OptionalPointersInSight();
        // Never two at once at any look, while the check for a maximum of exactly 1 below makes
        // sure that some were seen at all.
        EXPECT_LE(pointers, 1u) << "at " << EnumName(CurrentStep());
        mostPointers = std::max(mostPointers, pointers);
    });
    ExpectTheWholeStory();
    EXPECT_EQ(mostPointers, 1u) << "the optional pointers were seen";
    for (auto id :
         {INDEPENDENT_POINTER_ID::BonusesButton, INDEPENDENT_POINTER_ID::BonusItemView,
          INDEPENDENT_POINTER_ID::ChestButton, INDEPENDENT_POINTER_ID::ChestItemView, INDEPENDENT_POINTER_ID::Tasks})
        EXPECT_TRUE(PointerTools::IsIndependentPointerShown(id)) << EnumName(id);

    // After a rebirth every strip and lock has to arrive again in the same order, the list of
    // arrivals having been emptied by the check above.
    GameBalance::RebirthGame();
    game.Wait(0.5);
    PlayUntil(AllComplete);
    ExpectTheWholeStory();

    // A migration that ran only now would take this bonus away, as it does with an old save.
    Syndicate::GiveBonus(BonusType::Bonus2);
    game.Relaunch();
    Enter();
    EXPECT_FALSE(VorsaContext::DataHelper().GetAllBonuses().empty())
        << "the migration must not have been left for this launch";
}

TEST_F(TutorialTest, TheArrowsAtTheWorkersAndPostsOnTheRoofStandClearOfTheBossAndHisCloud) {
    Enter();
    // Listed in the order of play, because PlayUntil can only go forward.
    for (TUTOR_NAME_ID step : {ClickOnCollector, ClickOnDeliveryMan, PurchaseHelperForLift, PurchaseHelperForBully}) {
        PlayUntil(step);
        // An open dialog is shut first, so that the roof with its arrows and the boss is in view;
        // the wait gives them time to come up.
        if (game.CanTap("Frame/Close")) game.Tap("Frame/Close");
        game.Wait(2);
        EXPECT_FALSE(AnArrowMeetsTheCloud()) << EnumName(step);
    }
}

TEST_F(TutorialTest, QuittingAtEveryStepAndInEveryStripLeavesAGameThatGoesOn) {
    Enter();
    std::set<std::pair<TUTOR_NAME_ID, ComicsType>> quitAt;
    PlayUntil(AllComplete, [&] {
        // Quits once for each pair of step and strip. The second look at the same pair returns
        // here and lets the pupil act; without that the game would be relaunched for ever. A step
        // with a strip and the same step without one are two places to quit.
        if (!quitAt.emplace(CurrentStep(), StripOnScreen()).second) return;
        game.Relaunch();
        Enter();
    });
    // The arrivals are kept by the fixture, so they span all the relaunches and must still come
    // out complete and in order.
    ExpectTheWholeStory();
    // These strips were quit while on screen, and their prizes must have been given all the same.
    EXPECT_TRUE(ComicsUtils::IsRewardReceived(ComicsType::SCIENTIST_SPEED_UP_ACCESS));
    EXPECT_TRUE(ComicsUtils::IsRewardReceived(ComicsType::CHESTS));
}

TEST_F(TutorialTest, AStepThatWaitsForATripGoesBackToTheTapAtALaunchAndOtherFloorsDoNotCount) {
    Enter();
    PlayUntil(RobberDeliverCash);
    game.Relaunch();
    Enter();
    // The trip does not go on after a launch, so waiting for its end would never finish; the step
    // that asks for the tap comes back instead.
    EXPECT_EQ(CurrentStep(), ClickOnRobber);

    // Announces a tap on floor 2, which must not be taken for the one that the step is waiting
    // for.
    Messenger::Broadcast(TutorialMessageKeys::TutorialRobberyInteracted,
                         Bundle().Set(TutorialBundleKeys::StageNumber, int64_t{2}));
    EXPECT_EQ(CurrentStep(), ClickOnRobber);
}

TEST_F(TutorialTest, WithoutAGiftThePointersEarnTheFirstManagersEvenAfterAQuitThatEmptiesTheLift) {
    // Puts off the gift of money, so that what the managers cost has to be earned by following the
    // pointers.
    richFrom = AllComplete;
    Enter();
    PlayUntil(CollectorDeliverCash);
    while (VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, 1)->BagMoney > 0) game.RunFrame();
    // By now the bag of the first floor is empty and its cash is on the way. Quitting here makes
    // the pupil earn again from the start of the chain.
    game.Relaunch();
    Enter();
    PlayUntil(PurchaseSecondRobbery);
    // By the second robbery every workplace in the city must have its manager.
    for (const auto& workplace : VorsaContext::DataHelper().GetAllWorkplaces(LocationType::City))
        EXPECT_TRUE(VorsaContext::DataHelper().GetManager(*workplace));
}

TEST_F(TutorialTest, AFloorUpgradedBeforeItsStepDoesNotHoldTheDialogOpenForAnother) {
    Enter();
    PlayUntil(ClickOnUpgradesButton);
    const auto first = VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, 1);
    // Raised in the store, past the tutorial, so that the upgrade is already done when the step
    // that asks for it begins.
    first->Level = 2;
    Context::DataHelper().Set(first);
    game.Tap("Floor1/Body/UpgradeSign");
    game.Until("dialog_buy_upgrades", 2);
    // Opening the dialog is enough to finish the upgrade step, and the play goes straight on to
    // the first helper.
    EXPECT_EQ(CurrentStep(), PurchaseHelperSnoop);
    game.Wait(1);
    // The dialog has to accept being closed, since no further upgrade is wanted from the player.
    game.Tap("dialog_buy_upgrades/Frame/Close");
}

TEST_F(TutorialTest, AnOldSaveCatchesUpWithItsFloors) {
    MakeOldSave(3, 5);
    // Three floors leave the fourth as the next thing to buy; the steps before it count as done,
    // and no strip is shown for them.
    EXPECT_EQ(CurrentStep(), PurchaseFourthRobbery);
    EXPECT_EQ(StripOnScreen(), ComicsType::NONE);
    EXPECT_TRUE(LockUtils::IsAvailable(LockType::EnableButtonChest));
    EXPECT_FALSE(LockUtils::IsAvailable(LockType::EnableMapButton));
    // The bonus that MakeOldSave gave is gone, which shows that the migration ran.
    EXPECT_TRUE(VorsaContext::DataHelper().GetAllBonuses().empty());
}

TEST_F(TutorialTest, AnOldSaveThatNeverUpgradedIsTaughtThat) {
    MakeOldSave(3, 1);
    EXPECT_EQ(CurrentStep(), ClickOnUpgradesButton);
    // The tutorial as a whole counts as complete, even though a step about upgrades is current.
    EXPECT_TRUE(Context::TutorialModule().IsComplete());
}

TEST_F(TutorialTest, StepsForFloorsThatAreOwnedFinishOneStripAtATime) {
    Enter();
    PlayUntil(PurchaseHelperSnoop);
    const auto& names = LoadConfig<WorkplacesViewSetup>("Config/Workplaces/City");
    // Buys floors 2 to 4 past the pointers, so the relaunch finds steps whose floors are owned
    // already.
    for (int number = 2; number <= 4; ++number)
        GameBalance::BuyRobbery(Syndicate::Locations().Get(LocationType::City), number, names, 1);
    game.Relaunch();
    Enter();

    EXPECT_TRUE(IsFinished(PurchaseHelperForBully));
    EXPECT_TRUE(LockUtils::IsAvailable(LockType::PurchaseStageButton));
    EXPECT_TRUE(LockUtils::IsAvailable(LockType::EnableBullyManager));
    // Several steps finish at this launch and two strips become due: the second may appear only
    // when the first has been read.
    EXPECT_EQ(StripOnScreen(), ComicsType::CHESTS);
    pupil.FinishStrip();
    game.Wait(0.5);
    EXPECT_EQ(StripOnScreen(), ComicsType::MEET_GOVERNOR_MAP_ACCESS);
    EXPECT_EQ(CurrentStep(), PurchaseFifthRobbery);
}

TEST_F(TutorialTest, AReplacedSaveBringsItsOwnStep) {
    Enter();
    PlayUntil(ClickOnCollector);
    // The copy is taken here, and the play then goes on to a later step, so that applying it has
    // to take the tutorial back.
    const std::string copy = Snapshot::Write(Context::DataHelper().GetData(), 0);
    PlayUntil(PurchaseHelperSnoop);

    Context::DataHelper().ApplyData(Snapshot::Read(copy, Context::DataHelper().Types()));
    // Goes through the first scene again after the data is replaced, so that the game starts over
    // from the new save and not from the step it had reached.
    game.LoadScene("LogoScene");
    Enter();
    EXPECT_EQ(CurrentStep(), ClickOnCollector);
    // The collector's step needs loot on the first floor, so the money must have come back with
    // the step.
    EXPECT_GT(VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, 1)->BagMoney, 0);
    // Shows that the restored step can be played on from, not only that it is current.
    PlayUntil(ClickOnDeliveryMan);
}

} // namespace

} // namespace Vorsa
