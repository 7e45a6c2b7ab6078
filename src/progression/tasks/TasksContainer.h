#pragma once

#include "progression/tasks/TaskSetup.h"

#include <map>
#include <memory>
#include <ranges>
#include <vector>

namespace Vorsa {

struct Task;
using TaskList = std::vector<std::shared_ptr<Task>>;

/// Looks rows up in the task catalogue. Every list of rows is ordered by ascending target.
class TasksContainer {
public:
    using Rows = std::vector<const TaskSetup*>;

    /// Throws `std::out_of_range` for a number that the catalogue lacks.
    static const TaskSetup& Get(int number);
    static const TaskSetup& Get(const Task& task);
    static const Rows& Get(TaskTimeSpan timeSpan);

    /// A lazy view of the row of each task.
    static auto Get(const TaskList& tasks) {
        return tasks | std::views::transform([](const auto& task) -> const TaskSetup& { return Get(*task); });
    }

    /// The chains of lasting tasks: a link is handed out once the one before it is complete.
    static const std::map<TaskType, Rows>& GroupedEternalTasks();
};

} // namespace Vorsa
