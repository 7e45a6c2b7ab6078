/*
 * Checks the task catalogue, the turn of daily and weekly periods, the progress of tasks from game
 * messages, and the payment of prizes. Tests usually deal chosen catalogue rows into the store,
 * drive them by messages, wallet changes or a direct update of the controller, and then read the
 * stored records or use the task window. Records are found again by row number, while the
 * controller belongs to the running scene and is looked up for each call.
 */
#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/LocationType.h"
#include "economy/balance/LocationUtils.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/prizes/PrizeType.h"
#include "economy/records/Bonus.h"
#include "economy/records/Task.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "engine/content/Read.h"
#include "engine/scene/Find.h"
#include "progression/RewardsTest.h"
#include "progression/tasks/TaskCatalogue.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskIconsContainer.h"
#include "progression/tasks/TaskPrizes.h"
#include "progression/tasks/TaskSetup.h"
#include "progression/tasks/TaskUtils.h"
#include "progression/tasks/TasksContainer.h"
#include "story/comics/ComicsType.h"
#include "story/comics/ComicsUtils.h"
#include "ui/localization/LocaleHelper.h"

#include <set>

namespace Vorsa {
namespace {

using enum TaskTimeSpan;

class TasksTest : public RewardsTest {
protected:
    // Looked up anew on each call, because a relaunch or scene load replaces the scene. It is
    // dereferenced unchecked, so a scene with a controller must be running.
    static TaskController& Controller() { return *Find<TaskController>(); }

    /// Replaces the period's tasks by those of the given rows.
    static TaskList Deal(TaskTimeSpan span, std::initializer_list<int> rows) {
        // The store is emptied of the period's tasks before the new ones go in, and the controller
        // reloads last, since it has to follow the records that are now stored. An empty list of
        // rows just clears the period.
        for (const auto& task : TaskUtils::GetStoredTasks(span)) Store().Delete(task);
        for (const int row : rows) Store().Set(TaskUtils::GetNewTask(TasksContainer::Get(row), Catalogue()));
        Controller().ReloadTasks();
        return TaskUtils::GetStoredTasks(span);
    }

    // Returns null when no record of the row is stored, finished or not, so callers that
    // dereference it must know the row was dealt.
    static std::shared_ptr<Task> Held(int row) {
        for (const auto& task : Store().Get<Task>())
            if (task->SetupNumber == row) return task;
        return nullptr;
    }

    // Reports the row's whole target in one step. The update names a type and an amount, not this
    // record, so it is not limited to the one task passed in.
    static void Finish(const Task& task) {
        const TaskSetup& row = TasksContainer::Get(task);
        Controller().UpdateTasks(row.Type, row.CompleteValue);
    }
};

TEST_F(TasksTest, EveryRowHasAnIconATextAndAPrize) {
    const auto& icons = LoadConfig<TaskIconsContainer>("Config/TaskIcons");
    ASSERT_EQ(TaskCatalogue().size(), 156U);
    for (const TaskSetup& row : TaskCatalogue()) {
        SCOPED_TRACE(row.Number);
        // Compares addresses: looking up a number must lead back to the same catalogue entry,
        // which also rules out two rows sharing a number.
        EXPECT_EQ(&TasksContainer::Get(row.Number), &row);
        EXPECT_TRUE(icons.GetIcon(row));
        // A key without a translation comes back unchanged, so a text equal to its key means a
        // missing one.
        EXPECT_NE(Context::LocaleHelper().GetText(row.DescriptionKey), row.DescriptionKey);
        EXPECT_NE(TaskPrizes::Of(*TaskUtils::GetNewTask(row, Catalogue())).GetType(), PrizeType::NONE);
    }

    const auto prizeOf = [](int row) {
        return TaskPrizes::Of(*TaskUtils::GetNewTask(TasksContainer::Get(row), Catalogue()));
    };
    // The first pair names its type so that the braces after it can be read as pairs as well.
    for (const auto& [row, diamonds] :
         {std::pair(5, 5), {55, 9}, {36, 1}, {40, 5}, {90, 5}, {119, 5}, {146, 100}, {147, 10}})
        EXPECT_EQ(prizeOf(row).DiamondsCount, diamonds) << row;
    for (const auto& [row, copies] : {std::pair(44, 4), {45, 5}, {91, 1}, {95, 5}, {63, 2}, {78, 3}})
        EXPECT_EQ(prizeOf(row).BonusesCount, copies) << row;
    for (const auto& [row, ratio] : {std::pair(132, 6), {127, 10}, {116, 25}, {148, 50}})
        EXPECT_EQ(Catalogue().BonusesData.at(prizeOf(row).BonusNumbers.at(0)).WholeRatio(), ratio) << row;
    EXPECT_EQ(prizeOf(6).MoneyCountMinutes, 2);
    EXPECT_EQ(prizeOf(122).BronzeChestsCount, 1);
    EXPECT_EQ(prizeOf(125).PlatinumChestsCount, 1);
}

TEST_F(TasksTest, PeriodsTurnAtMidnightAndOnMondayAndChainsMoveOn) {
    // Opens the window on the given tab before reading the store, so the result is what the player
    // would have been shown.
    const auto shownTasks = [&](const char* tab, TaskTimeSpan span) {
        Press("BottomBar/Tasks");
        game.Run(std::string("tap ") + tab + "\ntap Close");
        return TaskUtils::GetStoredTasks(span);
    };
    const TaskList monday = shownTasks("DailyTab", DAY);
    const TaskList week = shownTasks("WeeklyTab", WEEK);
    std::set<TaskType> types;
    for (const TaskSetup& row : TasksContainer::Get(monday)) types.insert(row.Type);
    // Five different types among the day's tasks mean that no kind is dealt twice.
    EXPECT_EQ(types.size(), 5U);
    TaskUtils::SetAllPrizesTaken(DAY, true);

    // The game starts on a Monday at about noon, so this reaches 23:59. The same records must
    // still be there, and the next 60 seconds carry the clock over midnight.
    game.GetClock().Advance(12 * 3600 - 60);
    EXPECT_EQ(shownTasks("DailyTab", DAY), monday);
    game.GetClock().Advance(60);
    EXPECT_THAT(shownTasks("DailyTab", DAY), testing::Each(testing::Not(testing::AnyOfArray(monday))));
    EXPECT_FALSE(TaskUtils::IsAllPrizesTaken(DAY));

    // From the first minute of Tuesday, six days less a minute end on Sunday at 23:59, so the
    // weekly tasks turn only with the minute added after that.
    game.GetClock().Advance(6 * 86400 - 60);
    EXPECT_EQ(shownTasks("WeeklyTab", WEEK), week);
    game.GetClock().Advance(60);
    EXPECT_THAT(shownTasks("WeeklyTab", WEEK), testing::Each(testing::Not(testing::AnyOfArray(week))));

    EXPECT_FALSE(Held(132)) << "the chain of chests begins with its smallest target";
    // The chain follows the size of the targets and not the row numbers: 147 comes before 132, and
    // 133 has to wait until 132 is done.
    Finish(*Held(147));
    shownTasks("CareerTab", ETERNAL);
    EXPECT_TRUE(Held(132));
    EXPECT_FALSE(Held(133));
}

TEST_F(TasksTest, EveryKindOfTaskCanBeCompleted) {
    using namespace MessageKeys;
    Deal(DAY, {1, 6, 11, 16, 21});
    Deal(WEEK, {76, 81, 86, 91, 96});
    // Takes the count by value and counts it down, sending the same bundle each time.
    const auto repeat = [](int times, const char* key, Bundle bundle = {}) {
        while (times-- > 0) Messenger::Broadcast(key, bundle);
    };

    for (const LocationType place :
         {LocationType::City, LocationType::Village, LocationType::Bank, LocationType::Desert}) {
        LocationUtils::BuyLocation(Syndicate::Locations().Get(place));
        const auto floor = std::make_shared<Robbery>();
        floor->LocationType = place;
        floor->Number = 10;
        floor->Level = 100;
        repeat(1, RobberyPurchased, Bundle().Set(RobberyPurchasedValue, floor));
        repeat(1, UpgradePurchased,
               Bundle()
                   .Set(WorkplaceValue, floor)
                   .Set(UpgradeInfoValue, CalculatedUpgradeInfo{.LevelsCount = 2, .WorkersCountBonus = 1}));
    }
    for (int i = 0; i < 10; ++i) ManagerUtils::CreateManager(Syndicate::Locations(), false);
    repeat(250, BonusUsed, Bundle().Set(BonusValue, std::make_shared<Bonus>(*Catalogue().Find(BonusType::Bonus20))));
    // Not even 250 uses of the weaker bonus may complete this task. A single use of Bonus50 does.
    EXPECT_FALSE(Held(131)->Completed);
    repeat(1, BonusUsed, Bundle().Set(BonusValue, std::make_shared<Bonus>(*Catalogue().Find(BonusType::Bonus50))));
    repeat(50, WantedSearchCompleted);
    repeat(200, BonusPurchased);
    repeat(5, ChestOpened);
    // Two halves of 43200 seconds make one day of passive income, so the durations must add up
    // across messages.
    repeat(2, PassiveIncomeCollected, Bundle().Set(DurationValue, 43200.0));
    repeat(2, ActiveTimePassed, Bundle().Set(DurationValue, 3600.0));
    for (const char* page : {FbPageOpened, VkPageOpened, YoutubePageOpened, InstPageOpened}) repeat(1, page);
    // The loss and the gain are separate changes, so that tasks about spending and tasks about
    // earning each see an amount of their own.
    PlayerState::AppendMoneyCount(-5e6);
    PlayerState::AppendMoneyCount(1e6);
    SetDiamonds(25);

    // What is left takes days: ten of finished dailies, seven of gifts.
    std::vector<int> open;
    for (const auto& task : Store().Get<Task>())
        if (!task->Completed) open.push_back(task->SetupNumber);
    EXPECT_THAT(open, testing::UnorderedElementsAre(106, 145));
    // The five dailies dealt above are all finished, which counts as one day of the ten.
    EXPECT_EQ(Held(106)->Value, 1);
}

TEST_F(TasksTest, AStripCountsOnceItWasStartedOrShown) {
    Deal(ETERNAL, {152});
    ComicsUtils::SetComicsShown(ComicsType::HAPPY_END, false);
    // The message does not say which strip it is about, so the two broadcasts differ only in the
    // flags stored before them.
    Messenger::Broadcast(MessageKeys::ComicsShown);
    EXPECT_FALSE(Held(152)->Completed);
    ComicsUtils::SetComicsStartShow(ComicsType::HAPPY_END, true);
    Messenger::Broadcast(MessageKeys::ComicsShown);
    EXPECT_TRUE(Held(152)->Completed);
}

TEST_F(TasksTest, ReusedRowsPayEachPrizeOnceAndThenTheChest) {
    // Clears the lasting tasks, so that none of them can light the badge or add a prize to the
    // sums below.
    Deal(ETERNAL, {});
    Deal(DAY, {1, 16, 38, 6, 46});
    const TaskList tasks{Held(1), Held(16), Held(38), Held(6), Held(46)};
    // Leaves this task without money, to see that a prize worth nothing can still be taken and
    // clears the badge.
    Held(46)->MoneyCountMinutes = 0;
    const double cash = Cash();

    for (const auto& task : tasks) {
        Finish(*task);
        EXPECT_TRUE(game.Sees("Tasks/Badge"));
        Press("BottomBar/Tasks");
        // Switching the tabs fills the rows anew, so a reused row must show and pay the task it
        // holds now.
        game.Run("tap WeeklyTab\ntap DailyTab");
        // While other tasks are unfinished the chest must ignore the tap. On the last pass all
        // five are finished, so the tap is left out and the chest stays for the check after the
        // loop.
        if (task != tasks.back()) game.Tap("GetChest");
        game.Run("tap Get\nexpect-no Get\ntap Close");
        EXPECT_FALSE(game.Sees("Tasks/Badge"));
    }
    EXPECT_EQ(Diamonds(), 1 + 2 + 3);
    // Row 6 pays two minutes of money, 200 without income, and the emptied row 46 adds nothing.
    EXPECT_EQ(Cash(), cash + 200);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 0);

    Press("BottomBar/Tasks");
    // The second tap, after the tab is filled again, must not give a second chest.
    game.Run("tap GetChest\ntap DailyTab\ntap GetChest");
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 1);
}

TEST_F(TasksTest, AVideoSwapsADailyTaskForOneOfAnotherKind) {
    const TaskList tasks = Deal(DAY, {1, 6, 11, 16, 21});
    // Just the first task stays open, so it is the one a new task can replace.
    for (const auto& task : tasks | std::views::drop(1)) Finish(*task);
    Press("BottomBar/Tasks");
    Press("ReRoll");
    game.Tap("Positive");
    game.Wait(VideoSeconds);

    const TaskList swapped = TaskUtils::GetStoredTasks(DAY);
    ASSERT_EQ(swapped.size(), 5U);
    // Ids grow as records are stored, so the highest one belongs to the task that the video
    // brought.
    const auto fresh = std::ranges::max(swapped, {}, &Task::Id);
    EXPECT_GT(fresh->SetupNumber, 25);
    Finish(*fresh);
    // The replacement counts towards the day: with it finished all five are done, and the task for
    // finished days moves to 1.
    EXPECT_EQ(Held(106)->Value, 1);
}

} // namespace

} // namespace Vorsa
