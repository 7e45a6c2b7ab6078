/*
 * Listens to the game's messages and turns them into values for `UpdateTasks`, where progress is
 * added up and completion decided. On enabling, it refreshes and loads the tasks, reports what can
 * be read from the current state, and then subscribes. Completion feeds back into the same path:
 * the last open task of a day or week reports to the tasks that count finished days or weeks, and
 * may complete those in turn.
 */
#include "progression/tasks/TaskController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/LocationType.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/records/Bonus.h"
#include "economy/records/Manager.h"
#include "economy/records/Task.h"
#include "economy/records/Workplace.h"
#include "economy/setup/BonusesSetup.h"
#include "progression/daily/DailyPrizeUtils.h"
#include "progression/tasks/TaskSetup.h"
#include "progression/tasks/TaskUtils.h"
#include "story/comics/ComicsType.h"
#include "story/comics/ComicsUtils.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>

namespace Vorsa {
namespace {

using enum TaskType;

// Compared with speed ratio times capacity ratio: 10 times 5 reaches it, 8 times 5 does not.
constexpr float BigBonusRatio = 50;

/// The messages that count one each, whatever they carry.
constexpr std::pair<std::string_view, TaskType> CountedMessages[] = {
    {MessageKeys::WantedSearchCompleted, COMPLETE_HUNTS},
    {MessageKeys::BonusPurchased, BUY_BONUSES},
    {MessageKeys::ManagerPurchased, BUY_MANAGER},
    {MessageKeys::ChestOpened, OPEN_CHESTS},
    {MessageKeys::FbPageOpened, VISIT_FB},
    {MessageKeys::VkPageOpened, VISIT_VK},
    {MessageKeys::YoutubePageOpened, VISIT_YOUTUBE},
    {MessageKeys::InstPageOpened, VISIT_INST},
};

// Ties a location to the task that follows its floor numbers and to the one for buying it. `NONE`
// in `buy` means that owning the location is not reported.
struct LocationTasks {
    LocationType location;
    TaskType reachFloor;
    TaskType buy;
};

constexpr LocationTasks TasksByLocation[] = {
    {LocationType::City, REACH_CITY_ROBBERIES_COUNT, NONE},
    {LocationType::Village, REACH_VILLAGE_ROBBERIES_COUNT, BUY_VILLAGE_LOCATION},
    {LocationType::Bank, REACH_BANK_ROBBERIES_COUNT, BUY_BANK_LOCATION},
    {LocationType::Desert, REACH_DESERT_ROBBERIES_COUNT, BUY_DESERT_LOCATION},
};

// The story never shows the Desert's strip, and does not mark every other one as watched to its end.
bool IsStripStillToCome(ComicsType strip) {
    // A strip that has merely been started no longer counts as still to come.
    return strip != ComicsType::NONE && strip != ComicsType::DESERT && !ComicsUtils::IsComicsShown(strip) &&
           !ComicsUtils::IsComicsStartShow(strip);
}

} // namespace

void TaskController::OnEnabled() {
    // Refreshing comes before `ReloadTasks`, so that the list held here is the refreshed one.
    for (const TaskTimeSpan span : {TaskTimeSpan::DAY, TaskTimeSpan::WEEK, TaskTimeSpan::ETERNAL})
        TaskUtils::RefreshTasks(span, *_bonusesSetup);
    ReloadTasks();
    // These three read the present state, because their messages may have been sent while nothing
    // listened here. They run again at each enabling, so a row that adds up instead of keeping its
    // highest value would count the same fact twice.
    OnLocationPurchased();
    OnPeopleCountChanged();
    OnComicsShown();
    AddListeners();
    // Once the store's contents are replaced, the records held here are no longer its own and must
    // be fetched again.
    Context::DataHelper().Replaced.Add(this, &TaskController::ReloadTasks);
}

void TaskController::OnDisabled() {
    Messenger::RemoveListeners(this);
    Context::DataHelper().Replaced.Remove(this);
}

void TaskController::AddListeners() {
    using namespace MessageKeys;
    const auto listen = [this](std::string_view key, auto handler) { Messenger::AddListener(key, this, handler); };
    const auto countSeconds = [this](TaskType type) {
        return [this, type](const Bundle& bundle) { UpdateTasks(type, bundle.Get<double>(DurationValue)); };
    };

    // The type is copied into each handler, which outlives this loop.
    for (const auto& counted : CountedMessages)
        listen(counted.first, [this, type = counted.second] { UpdateTasks(type, 1); });
    listen(TasksChanged, &TaskController::ReloadTasks);
    listen(TaskRerolled, &TaskController::OnTaskRerolled);
    listen(RobberyPurchased, &TaskController::OnRobberyPurchased);
    listen(BonusUsed, &TaskController::OnBonusUsed);
    listen(UpgradePurchased, &TaskController::OnUpgradePurchased);
    // `ManagerPurchased` is heard twice: through `CountedMessages` it adds 1 to `BUY_MANAGER`, and
    // here it has the people counted anew.
    listen(ManagerPurchased, &TaskController::OnPeopleCountChanged);
    listen(LocationInitialized, &TaskController::OnPeopleCountChanged);
    listen(LocationPurchased, &TaskController::OnLocationPurchased);
    listen(ComicsShown, &TaskController::OnComicsShown);
    listen(PassiveIncomeCollected, countSeconds(TAKE_PASSIVE_FOR_TIME));
    listen(ActiveTimePassed, countSeconds(TAKE_ACTIVE_FOR_TIME));
    listen(MoneyUpdated,
           [this](const Bundle& bundle) { OnWalletChanged(EARN_MONEY, bundle.Get<double>(MoneyChangeValue), bundle); });
    listen(DiamondsUpdated, [this](const Bundle& bundle) {
        OnWalletChanged(EARN_DIAMONDS, static_cast<double>(bundle.Get<int64_t>(DiamondsChangeValue)), bundle);
    });
    // The message comes before the run moves on, so the next prize's day is still that of the prize being taken.
    listen(DailyPrizeCollected,
           [this] { UpdateTasks(GET_DAILY_PRIZES, static_cast<double>(DailyPrizeUtils::GetPrizeDay())); });
}

void TaskController::ReloadTasks() { _tasks = Context::DataHelper().Get<Task>(); }

bool TaskController::HasNotTakenTasks() const {
    return std::ranges::any_of(_tasks, [](const auto& task) { return task->Completed && !task->Taken; });
}

void TaskController::UpdateTasks(TaskType taskType, double value) {
    // A copy, because a listener of a completion may have the list reloaded.
    for (const auto& task : TaskList(_tasks)) {
        const TaskSetup& row = TasksContainer::Get(*task);
        // Completed tasks are skipped, so a task is announced once and its value then stays put.
        if (task->Completed || row.Type != taskType) continue;

        // A oneshot row keeps the highest value reported, while the others add up. With 7 stored,
        // a report of 5 leaves 7 in the first case and makes 12 in the second.
        task->Value = row.Oneshot ? std::max(task->Value, value) : task->Value + value;
        task->Completed = task->Value >= row.CompleteValue;
        if (task->Completed) {
            // `Completed` is already set at this point. The check for open tasks therefore leaves
            // this one out, and a nested `UpdateTasks` passes over it.
            OnTaskCompleted(row);
            Messenger::Broadcast(MessageKeys::TaskCompleted, Bundle().Set(MessageKeys::TaskValue, task));
        }
        // Partial progress is stored too, not just completion.
        Context::DataHelper().Set(task);
    }
}

// Reports a finished day or week once no task of that span is open. With three daily tasks, the
// first two completions return early and the third reports 1. Eternal tasks have no such
// follow-up.
void TaskController::OnTaskCompleted(const TaskSetup& row) {
    const bool periodHasOpenTask = std::ranges::any_of(_tasks, [&row](const auto& task) {
        return !task->Completed && TasksContainer::Get(*task).TimeSpan == row.TimeSpan;
    });
    if (periodHasOpenTask) return;
    if (row.TimeSpan == TaskTimeSpan::DAY) OnAllDailyTasksCompleted();
    if (row.TimeSpan == TaskTimeSpan::WEEK) OnAllWeeklyTasksCompleted();
}

void TaskController::OnTaskRerolled(const Bundle& bundle) {
    const auto old = bundle.Get<std::shared_ptr<Task>>(MessageKeys::TaskRerolledValue);
    // Found by pointer, so the message must carry the very record held in `_tasks`. One that the
    // list no longer holds is ignored.
    const auto place = std::ranges::find(_tasks, old);
    if (place == _tasks.end()) return;

    const TaskTimeSpan span = TasksContainer::Get(*old).TimeSpan;
    *place = TaskUtils::GetNewTask(span, TaskUtils::GetStoredTasks(span), *_bonusesSetup);
    // The old task stays in the store until its successor has been chosen, so the choice is made
    // from a list read before the deletion.
    Context::DataHelper().Delete(old);
    Context::DataHelper().Set(*place);
}

void TaskController::OnRobberyPurchased(const Bundle& bundle) {
    const auto floor = bundle.Get<std::shared_ptr<Robbery>>(MessageKeys::RobberyPurchasedValue);
    UpdateTasks(BUY_ROBBERY, 1);
    // Reports the floor's number and not a count of purchases, so these rows need `Oneshot`:
    // otherwise floors 11 and 12 would add up to 23.
    for (const LocationTasks& tasks : TasksByLocation)
        if (tasks.location == floor->LocationType) UpdateTasks(tasks.reachFloor, static_cast<double>(floor->Number));
    OnPeopleCountChanged();
}

void TaskController::OnBonusUsed(const Bundle& bundle) {
    const auto bonus = bundle.Get<std::shared_ptr<Bonus>>(MessageKeys::BonusValue);
    UpdateTasks(BONUS_USES, 1);
    if (bonus->SpeedRatio * static_cast<float>(bonus->CapacityRatio) >= BigBonusRatio) UpdateTasks(USE_X50_BONUS, 1);
}

void TaskController::OnUpgradePurchased(const Bundle& bundle) {
    const auto upgrade = bundle.Get<CalculatedUpgradeInfo>(MessageKeys::UpgradeInfoValue);
    // One purchase can raise several levels, and each of them counts.
    UpdateTasks(BUY_UPGRADES, static_cast<double>(upgrade.LevelsCount));
    if (upgrade.WorkersCountBonus > 0) {
        UpdateTasks(UP_ROBBERS_COUNT, static_cast<double>(upgrade.WorkersCountBonus));
        OnPeopleCountChanged();
    }
    UpdateTasks(REACH_LVL,
                static_cast<double>(bundle.Get<std::shared_ptr<Workplace>>(MessageKeys::WorkplaceValue)->Level));
}

void TaskController::OnWalletChanged(TaskType taskType, double change, const Bundle& bundle) {
    // Spending must not undo progress, so a change of zero or less is dropped, as is one that is
    // for display only.
    if (change > 0 && !bundle.Get<bool>(MessageKeys::DisplayOnlyValue)) UpdateTasks(taskType, change);
}

// Goes through all the locations and not just the one bought, so that it also serves `OnEnabled`,
// where there is no message to read.
void TaskController::OnLocationPurchased() {
    for (const LocationTasks& tasks : TasksByLocation)
        if (tasks.buy != NONE && LocationUtils::GetLocation(tasks.location)->Purchased) UpdateTasks(tasks.buy, 1);
}

// Reports the total and not the change: 3 managers and two workplaces with 4 and 5 workers give
// 12. Since everything is counted afresh, an extra call does no harm to a row that keeps its
// highest value.
void TaskController::OnPeopleCountChanged() {
    auto& store = VorsaContext::DataHelper();
    auto people = static_cast<double>(store.Get<Manager>().size());
    for (const auto& workplace : store.GetAllWorkplaces()) people += static_cast<double>(workplace->WorkersCount);
    UpdateTasks(PEOPLE_COUNT, people);
}

void TaskController::OnComicsShown() {
    bool allSeen = true;
    // Walks the described enumerators, so a strip added to that description joins the check
    // without a change here. One strip still to come is enough to hold the report back.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ComicsType>>(
        [&allSeen](auto strip) { allSeen = allSeen && !IsStripStillToCome(strip.value); });
    if (allSeen) UpdateTasks(WATCH_ALL_COMICSES, 1);
}

} // namespace Vorsa
