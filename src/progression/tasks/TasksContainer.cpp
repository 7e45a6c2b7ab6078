/*
 * Finds catalogue rows by number, by period and, for lasting tasks, by type. The last two lookups
 * read indexes that are built on first use and point into the catalogue, so its rows must stay in
 * place from then on.
 */
#include "progression/tasks/TasksContainer.h"

#include "economy/records/Task.h"
#include "progression/tasks/TaskCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vorsa {
namespace {

struct Indexes {
    std::map<TaskTimeSpan, TasksContainer::Rows> byTimeSpan;
    std::map<TaskType, TasksContainer::Rows> eternalByType;
};

Indexes BuildIndexes() {
    TasksContainer::Rows rows;
    for (const TaskSetup& row : TaskCatalogue()) rows.push_back(&row);
    // Sorting before the split puts every list in ascending order, which the chains need; rows
    // with equal targets keep their catalogue order.
    std::ranges::stable_sort(rows, {}, &TaskSetup::CompleteValue);

    Indexes indexes;
    for (const TaskSetup* row : rows) {
        indexes.byTimeSpan[row->TimeSpan].push_back(row);
        if (row->TimeSpan == TaskTimeSpan::ETERNAL) indexes.eternalByType[row->Type].push_back(row);
    }
    return indexes;
}

const Indexes& GetIndexes() {
    static const Indexes indexes = BuildIndexes();
    return indexes;
}

} // namespace

const TaskSetup& TasksContainer::Get(int number) {
    const auto rows = TaskCatalogue();
    if (number < 1 || std::cmp_greater(number, rows.size()))
        throw std::out_of_range(fmt::format("There is no task number {}", number));
    // Numbers count from one: task 1 is at index 0.
    return rows[static_cast<size_t>(number - 1)];
}

const TaskSetup& TasksContainer::Get(const Task& task) { return Get(task.SetupNumber); }

// `at` throws for a period that has no rows.
const TasksContainer::Rows& TasksContainer::Get(TaskTimeSpan timeSpan) { return GetIndexes().byTimeSpan.at(timeSpan); }

const std::map<TaskType, TasksContainer::Rows>& TasksContainer::GroupedEternalTasks() {
    return GetIndexes().eternalByType;
}

} // namespace Vorsa
