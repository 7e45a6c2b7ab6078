#pragma once

#include "engine/content/Config.h"
#include "progression/tasks/TasksContainer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/OptimizedTypedListView.h"

namespace Vorsa {

class TasksListHeaderButton;
struct BonusesSetup;

/// The player's tasks in three tabs. Showing a tab first replaces its tasks if their period has passed.
class TasksListDialog : public Dialog, public OptimizedTypedListView::IListAdapter {
public:
    /// Whether `x` is listed before `y`: prizes that wait, then open tasks, then those that are over.
    static bool SortTasks(const Task& x, const Task& y);

    int GetItemsCount() const override;
    int GetViewTypeNumber(int position) const override;
    void SetupView(int position, int type, Node& itemObject) override;

private:
    /// The order of the list's samples.
    enum RowType { AllTasksRow, TakenRow, ActiveRow };

    void OnStart() override;
    void ShowTab(TaskTimeSpan timeSpan);
    TasksListHeaderButton& HeaderOf(TaskTimeSpan timeSpan) const;
    /// 1 where the list begins with the row for all its tasks.
    int FirstTaskPosition() const { return _timeSpan == TaskTimeSpan::ETERNAL ? 0 : 1; }
    const std::shared_ptr<Task>& TaskAt(int position) const;

    void OnPrizeGet(const std::shared_ptr<Task>& task);
    void OnAllPrizesCollected(TaskTimeSpan timeSpan);

    Ref<TasksListHeaderButton> _dailyButton;
    Ref<TasksListHeaderButton> _weeklyButton;
    Ref<TasksListHeaderButton> _eternalButton;
    Ref<OptimizedTypedListView> _tasksList;
    Config<BonusesSetup> _bonusesSetup;

    TaskTimeSpan _timeSpan = TaskTimeSpan::ETERNAL;
    TaskList _listItems;

    BOOST_DESCRIBE_CLASS(TasksListDialog, (Dialog), (), (),
                         (_dailyButton, _weeklyButton, _eternalButton, _tasksList, _bonusesSetup))
};

} // namespace Vorsa
