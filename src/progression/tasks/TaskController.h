#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"
#include "progression/tasks/TasksContainer.h"

namespace Vorsa {

class Bundle;
struct BonusesSetup;

/// Turns what the player does into progress on the stored tasks. Nothing is counted in a scene without one.
class TaskController : public Component {
public:
    void ReloadTasks();
    /// Reports a value to every open task of the type: a count or an amount to add, or a level that has been reached.
    void UpdateTasks(TaskType taskType, double value);
    /// Whether a completed task's prize is waiting.
    bool HasNotTakenTasks() const;

    void OnAllDailyTasksCompleted() { UpdateTasks(TaskType::COMPLETE_ALL_DAILY_TASKS, 1); }
    void OnAllWeeklyTasksCompleted() { UpdateTasks(TaskType::COMPLETE_ALL_WEEKLY_TASKS, 1); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void AddListeners();

    void OnTaskCompleted(const TaskSetup& row);
    void OnTaskRerolled(const Bundle& bundle);

    void OnRobberyPurchased(const Bundle& bundle);
    void OnBonusUsed(const Bundle& bundle);
    void OnUpgradePurchased(const Bundle& bundle);
    void OnWalletChanged(TaskType taskType, double change, const Bundle& bundle);
    void OnLocationPurchased();
    void OnPeopleCountChanged();
    void OnComicsShown();

    Config<BonusesSetup> _bonusesSetup;
    /// The store's own records.
    TaskList _tasks;

    BOOST_DESCRIBE_CLASS(TaskController, (Component), (), (), (_bonusesSetup))
};

} // namespace Vorsa
