/*
 * Shows the tasks of one period at a time and serves the typed list as its adapter. Turning a
 * header on leads to `ShowTab`, which turns the others off, refreshes and sorts the stored tasks
 * and has the list ask for its rows again. The list works in positions, which `TaskAt` turns into
 * indexes of `_listItems`.
 */
#include "progression/tasks/TasksListDialog.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/prizes/ChestType.h"
#include "economy/records/Task.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/ui/ScrollView.h"
#include "progression/tasks/ActiveTaskListItemView.h"
#include "progression/tasks/AllTasksCompleteListItemView.h"
#include "progression/tasks/TaskListItemView.h"
#include "progression/tasks/TaskUtils.h"
#include "progression/tasks/TasksListHeaderButton.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/Dialog.h"

#include <algorithm>
#include <tuple>

namespace Vorsa {
namespace {

constexpr TaskTimeSpan Tabs[] = {TaskTimeSpan::DAY, TaskTimeSpan::WEEK, TaskTimeSpan::ETERNAL};

} // namespace

bool TasksListDialog::SortTasks(const Task& x, const Task& y) {
    // Tuples compare from left to right, with false before true: a waiting prize gives (false,
    // false), an open task (false, true) and a taken one starts with true. The id settles ties, so
    // the order is the same each time.
    return std::tuple(x.Taken, !x.Completed, x.Id) < std::tuple(y.Taken, !y.Completed, y.Id);
}

void TasksListDialog::OnStart() {
    Dialog::OnStart();
    _tasksList->SetAdapter(this);
    for (const TaskTimeSpan tab : Tabs)
        HeaderOf(tab).OnCheckChanged.Add(this, [this, tab](bool checked) {
            if (checked) ShowTab(tab);
        });
    // Raises the event that shows the first tab, so the adapter and the handlers must be in place
    // by now.
    _dailyButton->SetChecked(true);
    Messenger::Broadcast(TutorialMessageKeys::TutorialTasksDialogShowed);
}

TasksListHeaderButton& TasksListDialog::HeaderOf(TaskTimeSpan timeSpan) const {
    if (timeSpan == TaskTimeSpan::DAY) return *_dailyButton;
    return timeSpan == TaskTimeSpan::WEEK ? *_weeklyButton : *_eternalButton;
}

void TasksListDialog::ShowTab(TaskTimeSpan timeSpan) {
    // This raises `OnCheckChanged` with false, which the handlers ignore, so `ShowTab` does not
    // call itself.
    for (const TaskTimeSpan tab : Tabs)
        if (tab != timeSpan) HeaderOf(tab).SetChecked(false);

    TaskUtils::RefreshTasks(timeSpan, *_bonusesSetup);
    // Must be set before `OnItemsChanged`, because the row count and row types depend on it.
    _timeSpan = timeSpan;
    _listItems = TaskUtils::GetStoredTasks(timeSpan);
    std::ranges::sort(_listItems, [](const auto& x, const auto& y) { return SortTasks(*x, *y); });

    _tasksList->OnItemsChanged();
    _tasksList->ScrollRect().ScrollTo(0.0f);
    _tasksList->ScrollRect().SetEnabled(timeSpan == TaskTimeSpan::ETERNAL);
}

int TasksListDialog::GetItemsCount() const { return FirstTaskPosition() + static_cast<int>(_listItems.size()); }

const std::shared_ptr<Task>& TasksListDialog::TaskAt(int position) const {
    return _listItems.at(static_cast<size_t>(position - FirstTaskPosition()));
}

int TasksListDialog::GetViewTypeNumber(int position) const {
    if (position < FirstTaskPosition()) return AllTasksRow;
    return TaskAt(position)->Taken ? TakenRow : ActiveRow;
}

void TasksListDialog::SetupView(int position, int type, Node& itemObject) {
    if (type == AllTasksRow) {
        auto& row = itemObject.Require<AllTasksCompleteListItemView>();
        row.SetPrizeCollectHandler([this](TaskTimeSpan timeSpan) { OnAllPrizesCollected(timeSpan); });
        row.Setup(_timeSpan, _listItems, _timeSpan == TaskTimeSpan::DAY ? ChestType::GOLD : ChestType::PLATINUM,
                  TaskUtils::GetTimeSpanStartTime(_timeSpan));
        return;
    }
    // An active row gets its handlers here and then goes on to the `Setup` it shares with taken
    // rows.
    if (type == ActiveRow) {
        auto& row = itemObject.Require<ActiveTaskListItemView>();
        row.SetGetHandler([this](const auto& task) { OnPrizeGet(task); });
        row.SetReRollHandler([self = Ref(this)](const auto& task) {
            Messenger::Broadcast(MessageKeys::TaskRerolled, Bundle().Set(MessageKeys::TaskRerolledValue, task));
            // Tested after the broadcast, since a listener may have destroyed the dialog.
            if (self) self->ShowTab(TasksContainer::Get(*task).TimeSpan);
        });
    }
    itemObject.Require<TaskListItemView>().Setup(TaskAt(position));
}

void TasksListDialog::OnPrizeGet(const std::shared_ptr<Task>& task) {
    // Compares pointers, so the task must be the very object that the list holds. Nothing is
    // sorted again: the row keeps its place until the tab is next shown.
    const auto index = std::ranges::find(_listItems, task) - _listItems.begin();
    _tasksList->OnItemChanged(FirstTaskPosition() + static_cast<int>(index));
}

void TasksListDialog::OnAllPrizesCollected(TaskTimeSpan timeSpan) {
    TaskUtils::SetAllPrizesTaken(timeSpan, true);
    ShowTab(TaskTimeSpan::ETERNAL);
}

} // namespace Vorsa
