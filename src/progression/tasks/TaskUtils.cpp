/*
 * Keeps the stored tasks of the day, the week and the lasting chains up to date. `RefreshTasks` is
 * the way in: a day or week is drawn again only when `IsPeriodValid` fails, whereas the chains are
 * walked on each call. The data helper holds all the state: the tasks as records, and the period
 * number and chest flag as longs under keys made from the period's name.
 */
#include "progression/tasks/TaskUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "economy/records/Task.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Random.h"
#include "platform/Clock.h"
#include "progression/tasks/TaskPrizes.h"
#include "progression/tasks/TaskSetup.h"

#include <algorithm>

namespace Vorsa {
namespace {

// Each draw leaves out the types drawn before it, so a period needs rows of at least this many
// different types.
constexpr size_t TasksPerPeriod = 5;

std::string PeriodNumberKey(TaskTimeSpan timeSpan) { return "TaskUtils_time_span_number_" + EnumName(timeSpan); }

std::string AllPrizesKey(TaskTimeSpan timeSpan) { return "TaskUtils_time_span_all_prizes_" + EnumName(timeSpan); }

// Integer division numbers the periods: ten and a half lengths after tick zero the number is 10,
// and it stays so until 11 full lengths have passed.
int64_t PresentPeriod(TaskTimeSpan timeSpan) { return UtcNow() / TaskUtils::GetTimeSpanLength(timeSpan); }

bool IsPeriodValid(TaskTimeSpan timeSpan) {
    // The numbers must be equal, so a clock moved back to an earlier period also causes a new
    // draw.
    return TaskUtils::GetStoredTasks(timeSpan).size() == TasksPerPeriod &&
           Context::DataHelper().GetLong(PeriodNumberKey(timeSpan)) == PresentPeriod(timeSpan);
}

void DrawPeriod(TaskTimeSpan timeSpan, const BonusesSetup& bonusesSetup) {
    auto& store = Context::DataHelper();
    for (const auto& task : TaskUtils::GetStoredTasks(timeSpan)) store.Delete(task);

    TaskList drawn;
    while (drawn.size() < TasksPerPeriod) {
        drawn.push_back(TaskUtils::GetNewTask(timeSpan, drawn, bonusesSetup));
        store.Set(drawn.back());
    }
    // Written after the tasks, so a draw cut short by an exception does not pass for a finished
    // one.
    store.SetLong(PeriodNumberKey(timeSpan), PresentPeriod(timeSpan));
    TaskUtils::SetAllPrizesTaken(timeSpan, false);
}

// Adds at most one link to a chain per call. With targets 10, 50 and 100 and only the 10 stored,
// the walk stops there while that task is open; once it is completed, the 50 is stored and the
// walk ends. Completed links must stay stored, as the walk passes over them to find the next.
void ExtendChains(const BonusesSetup& bonusesSetup) {
    const TaskList stored = TaskUtils::GetStoredTasks(TaskTimeSpan::ETERNAL);
    for (const auto& [type, chain] : TasksContainer::GroupedEternalTasks()) {
        for (const TaskSetup* row : chain) {
            const auto held = std::ranges::find(stored, row->Number, &Task::SetupNumber);
            if (held == stored.end()) Context::DataHelper().Set(TaskUtils::GetNewTask(*row, bonusesSetup));
            if (held == stored.end() || !(*held)->Completed) break;
        }
    }
}

} // namespace

bool TaskUtils::IsDailyTasksValid() { return IsPeriodValid(TaskTimeSpan::DAY); }

bool TaskUtils::IsWeekTasksValid() { return IsPeriodValid(TaskTimeSpan::WEEK); }

int64_t TaskUtils::GetTimeSpanLength(TaskTimeSpan timeSpan) {
    // Any value but `DAY` gets the length of a week.
    return timeSpan == TaskTimeSpan::DAY ? TicksPerDay : 7 * TicksPerDay;
}

int64_t TaskUtils::GetTimeSpanStartTime(TaskTimeSpan timeSpan) {
    // Saturates because an overflow of signed integers would be undefined.
    return SaturatingMultiply(Context::DataHelper().GetLong(PeriodNumberKey(timeSpan)), GetTimeSpanLength(timeSpan));
}

TaskList TaskUtils::GetStoredTasks(TaskTimeSpan timeSpan) {
    TaskList tasks = Context::DataHelper().Get<Task>();
    // Each stored task needs a row in the catalogue, whichever period is asked for, since the
    // lookup throws otherwise.
    std::erase_if(tasks, [timeSpan](const auto& task) { return TasksContainer::Get(*task).TimeSpan != timeSpan; });
    return tasks;
}

void TaskUtils::RefreshTasks(TaskTimeSpan timeSpan, const BonusesSetup& bonusesSetup) {
    if (timeSpan == TaskTimeSpan::ETERNAL) {
        ExtendChains(bonusesSetup);
    } else if (timeSpan != TaskTimeSpan::NONE) {
        // A valid period returns without `TasksChanged`; the chains broadcast it even when no link
        // was added.
        if (timeSpan == TaskTimeSpan::DAY ? IsDailyTasksValid() : IsWeekTasksValid()) return;
        DrawPeriod(timeSpan, bonusesSetup);
    }
    Messenger::Broadcast(MessageKeys::TasksChanged);
}

std::shared_ptr<Task> TaskUtils::GetNewTask(TaskTimeSpan timeSpan, const TaskList& collisionTasks,
                                            const BonusesSetup& bonusesSetup) {
    // A copy, so that erasing rows leaves the shared index whole.
    TasksContainer::Rows candidates = TasksContainer::Get(timeSpan);
    for (const TaskSetup& held : TasksContainer::Get(collisionTasks))
        std::erase_if(candidates, [&held](const TaskSetup* row) { return row->Type == held.Type; });
    return GetNewTask(*Random::Pick(candidates), bonusesSetup);
}

std::shared_ptr<Task> TaskUtils::GetNewTask(const TaskSetup& taskSetup, const BonusesSetup& bonusesSetup) {
    auto task = std::make_shared<Task>();
    task->SetupNumber = taskSetup.Number;
    TaskPrizes::SetupTaskPrize(*task, taskSetup, bonusesSetup);
    return task;
}

void TaskUtils::SetAllPrizesTaken(TaskTimeSpan timeSpan, bool taken) {
    Context::DataHelper().SetLong(AllPrizesKey(timeSpan), taken ? 1 : 0);
}

bool TaskUtils::IsAllPrizesTaken(TaskTimeSpan timeSpan) {
    return Context::DataHelper().GetLong(AllPrizesKey(timeSpan)) > 0;
}

} // namespace Vorsa
