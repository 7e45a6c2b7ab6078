/*
 * Gives the player tasks that lack one last step, takes that step through the interface as a
 * player would, and checks that the tasks are completed. ExpectCompleted prepares the tasks and
 * runs the deed it is given, while the other helpers scroll, buy and pay for the deeds. Within a
 * test the blocks share one game, so a later deed builds on what earlier ones bought or won.
 */
#include "core/util/EnumName.h"
#include "economy/records/Task.h"
#include "location/bonuses/BonusesDialog.h"
#include "progression/RewardsTest.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/tasks/TaskCatalogue.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskUtils.h"
#include "support/CitySave.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

using enum TaskType;
using namespace std::literals;

/// Completes tasks by doing what they ask. The hunts', the calendar's and those for whole periods are completed in the
/// tests of those features.
class TaskDeeds : public RewardsTest {
protected:
    /// Hands out a task of each type, one step short of its target, and expects the deed to complete them all.
    void ExpectCompleted(std::initializer_list<TaskType> types, const std::function<void()>& deed) {
        // The objects stored here are also the ones checked at the end, so the controller has to
        // update these very objects and not copies of them.
        TaskList tasks;
        for (const TaskType type : types) {
            // Takes the first row of the type, and the catalogue must have one because the result
            // is dereferenced unchecked. With a target of 10 the task starts at 9, so one deed is
            // enough.
            const TaskSetup& row = *std::ranges::find(TaskCatalogue(), type, &TaskSetup::Type);
            tasks.push_back(TaskUtils::GetNewTask(row, Catalogue()));
            tasks.back()->Value = row.CompleteValue - 1;
            Store().Set(tasks.back());
        }
        // The controller takes up the stored tasks here, so this has to happen before the deed for
        // its progress to count.
        Find<TaskController>()->ReloadTasks();
        deed();
        for (const auto& task : tasks) EXPECT_TRUE(task->Completed) << TasksContainer::Get(*task).DescriptionKey;
    }

    // Drags the location until the node is at most 200 from the middle of the screen in height. A
    // drag covers at most 400, so a node 1000 away needs several. The position is read again after
    // each pause, when the scrolling has settled, and after 12 drags the method returns wherever
    // the node is.
    void ScrollTo(const std::string& target) {
        const Node& node = *LocationController::Instance()->GetNode().Find(target);
        for (int drags = 0; drags < 12 && std::abs(node.ScreenPosition().y) > 200; ++drags) {
            game.Drag("700 640", {0, std::clamp(node.ScreenPosition().y, -400.0f, 400.0f)}, 0.4);
            game.Wait(0.8);
        }
    }

    // Buys by pulling the handle of the board 220 to the left. A dialog may open afterwards, and
    // it is closed so that it does not cover the next target.
    void BuyNextFloor() {
        ScrollTo("BuyBoard");
        game.Drag("BuyBoard/Track/Handle", {-220, 0}, 0.3);
        game.Wait(1);
        if (game.CanTap("dialog_buy_workplace/Frame/Close")) Press("dialog_buy_workplace/Frame/Close");
    }

    // Far more than the purchases cost, yet well within the range of a double.
    static void GetRich() { PlayerState::AppendMoneyCount(1e200); }
};

TEST_F(TaskDeeds, InTheTower) {
    // Nine floors stand already, so the purchase at the end builds the tenth.
    BuildCity(game, {.floors = 9, .level = 99});
    GetRich();
    // One hire advances both tasks. The loop then closes however many dialogs follow, so that the
    // next taps reach the tower.
    ExpectCompleted({BUY_MANAGER, PEOPLE_COUNT}, [&] {
        for (const char* target : {"Collecting/Body/Manager/Button", "Confirm"}) Press(target);
        while (Dialogs().HasActiveDialog()) Press("Close");
    });
    ExpectCompleted({BUY_UPGRADES, UP_ROBBERS_COUNT, REACH_LVL}, [&] {
        for (const char* target : {"Floor1/Body/UpgradeSign", "Buy"}) Press(target);
        while (Dialogs().HasActiveDialog()) Press("Close");
    });
    ExpectCompleted({BUY_ROBBERY, REACH_CITY_ROBBERIES_COUNT}, [&] { BuyNextFloor(); });
}

TEST_F(TaskDeeds, InTheOtherLocations) {
    struct Place {
        LocationType type;
        TaskType bought;
        TaskType tenthFloor;
    };
    // The name of the type serves twice: Bank gives the marker Markers/Bank and the scene
    // BankScene. Each round is given money anew, as it pays for a location and a floor.
    for (const Place& place : {Place{LocationType::Bank, BUY_BANK_LOCATION, REACH_BANK_ROBBERIES_COUNT},
                               {LocationType::Village, BUY_VILLAGE_LOCATION, REACH_VILLAGE_ROBBERIES_COUNT},
                               {LocationType::Desert, BUY_DESERT_LOCATION, REACH_DESERT_ROBBERIES_COUNT}}) {
        const std::string name = EnumName(place.type);
        // Prepared with nine floors, so the first one bought inside the location is the tenth.
        Syndicate::Found(place.type, 9);
        GetRich();
        game.LoadScene("MapScene");
        ExpectCompleted({place.bought}, [&] { game.Run("tap Markers/" + name + "\nwait 0.5\ntap Positive"); });
        game.UntilScene(name + "Scene");
        ExpectCompleted({place.tenthFloor}, [&] { BuyNextFloor(); });
    }
}

TEST_F(TaskDeeds, OfReadingTheLastStrip) {
    // Marks this one strip as not yet shown, and the purchase in the village is what brings it up.
    ComicsUtils::SetComicsShown(ComicsType::VILLAGE_10TH_STREET_TASK, false);
    Syndicate::Found(LocationType::Village, 1);
    GetRich();
    game.LoadScene("VillageScene");
    ExpectCompleted({WATCH_ALL_COMICSES}, [&] { BuyNextFloor(); });
}

TEST_F(TaskDeeds, OfEarning) {
    BuildCity(game, {.floors = 1, .level = 10, .managed = true});
    // The managed floor earns by itself, so the deed is merely to wait. Passive income needs an
    // absence, and its task is checked after the money has been collected.
    ExpectCompleted({EARN_MONEY, TAKE_ACTIVE_FOR_TIME}, [&] { game.Wait(30); });
    ExpectCompleted({TAKE_PASSIVE_FOR_TIME}, [&] {
        game.Away(3600);
        game.Wait(0.5);
        Press("Collect");
    });
}

TEST_F(TaskDeeds, WithBonusesAndChests) {
    BuildCity(game, {.floors = 1});
    const int64_t price = Catalogue().Find(BonusType::Bonus50)->DiamondsPrice;
    // Exactly the price of one bonus, which also serves as the label by which its button in the
    // shop is found.
    SetDiamonds(price);
    ExpectCompleted({BUY_BONUSES}, [&] {
        for (const std::string& target : {"BottomBar/Shop"s, fmt::format("\"{}\"", price), "Close"s}) Press(target);
    });
    ExpectCompleted({BONUS_USES, USE_X50_BONUS}, [&] {
        Press("Boosts/Bonuses");
        const Node& stash = *Find<BonusesDialog>()->GetNode().Find("Stash/Content");
        // The button is looked up within one entry of the stash and pressed at its place on the
        // screen. The position is rounded to whole pixels: 103.6 and 41.2 become "104 41".
        const glm::vec2 use = PerRun<Screen>().ToPixels(stash.Child(1).Find("./Use")->ScreenPosition());
        Press(fmt::format("{:.0f} {:.0f}", use.x, use.y));
        while (Dialogs().HasActiveDialog()) Press("Close");
    });
    ExpectCompleted({EARN_DIAMONDS}, [&] {
        // The prize holds a bronze chest besides the diamond, and the next block opens that chest,
        // so the order of the two matters.
        Dialogs().ShowGetPrizeDialog("", "", {.DiamondsCount = 1, .BronzeChestsCount = 1}, {}, false);
        game.Run("wait 0.6\ntap Collect\nwait 1.6");
    });
    ExpectCompleted({OPEN_CHESTS}, [&] {
        for (const char* target : {"BottomBar/Chests", "Bronze/Open"}) Press(target);
    });
}

TEST_F(TaskDeeds, OfVisitingThePages) {
    Press("Settings");
    // The tasks are handed out one at a time, so each button has to complete the type that belongs
    // to it.
    for (const auto& page :
         {std::pair(VISIT_FB, "Facebook"), {VISIT_VK, "Vk"}, {VISIT_YOUTUBE, "Youtube"}, {VISIT_INST, "Instagram"}})
        ExpectCompleted({page.first}, [&] { Press(page.second); });
}

} // namespace
} // namespace Vorsa
