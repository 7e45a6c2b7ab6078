#pragma once

#include "progression/tasks/TasksContainer.h"

#include <cstdint>

namespace Vorsa {

struct BonusesSetup;

/// Draws and replaces the stored tasks. Days begin at 00:00 UTC, and weeks on Monday.
namespace TaskUtils {

/// Whether the five tasks of the present period are stored.
bool IsDailyTasksValid();
bool IsWeekTasksValid();

int64_t GetTimeSpanLength(TaskTimeSpan timeSpan);
/// The start of the period for which the stored tasks were drawn, in UTC ticks.
int64_t GetTimeSpanStartTime(TaskTimeSpan timeSpan);
TaskList GetStoredTasks(TaskTimeSpan timeSpan);

/// Replaces the tasks of a day or week that has passed, with whatever prizes they held; or hands out the next link of
/// each lasting chain.
void RefreshTasks(TaskTimeSpan timeSpan, const BonusesSetup& bonusesSetup);

/// A task with its prize, not yet stored: of a random type that none of `collisionTasks` has, or of the given row.
std::shared_ptr<Task> GetNewTask(TaskTimeSpan timeSpan, const TaskList& collisionTasks,
                                 const BonusesSetup& bonusesSetup);
std::shared_ptr<Task> GetNewTask(const TaskSetup& taskSetup, const BonusesSetup& bonusesSetup);

/// The chest for finishing all the tasks of a period.
void SetAllPrizesTaken(TaskTimeSpan timeSpan, bool taken);
bool IsAllPrizesTaken(TaskTimeSpan timeSpan);

} // namespace TaskUtils

} // namespace Vorsa
