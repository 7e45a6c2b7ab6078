/*
 * Shows a task in progress or ready to pay, and answers its two buttons. `Setup` fills the row
 * from the task and its catalogue entry, and the progress decides which controls are visible.
 * Taking the prize writes to the store and then calls the get handler, while a re-roll leads
 * through a dialog and a rewarded video to a handler that does the swapping.
 */
#include "progression/tasks/ActiveTaskListItemView.h"

#include "core/Context.h"
#include "core/adverts/ADPlacement.h"
#include "core/adverts/AdsHelper.h"
#include "core/data/DataHelper.h"
#include "core/text/LargeNumber.h"
#include "economy/records/Task.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "progression/prizes/PrizesView.h"
#include "progression/tasks/TaskSetup.h"
#include "progression/tasks/TasksContainer.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/widgets/ResizeProgressBar.h"

#include <cmath>

namespace Vorsa {
namespace {

/// "3 / 5", with times in the unit that the descriptions use.
std::string ProgressText(const Task& task, const TaskSetup& row) {
    double unit = 1;
    if (row.Type == TaskType::TAKE_ACTIVE_FOR_TIME) unit = 60;
    if (row.Type == TaskType::TAKE_PASSIVE_FOR_TIME) unit = 3600;
    // Rounded down, so that 299 seconds of 300 read as 4 of 5 minutes and not as finished.
    return LargeNumber::ToString(std::floor(task.Value / unit)) + " / " +
           LargeNumber::ToString(row.CompleteValue / unit);
}

} // namespace

void ActiveTaskListItemView::OnCreated() {
    _getButton->Clicked.Add(this, &ActiveTaskListItemView::OnGetClicked);
    _reRollTaskButton->Clicked.Add(this, &ActiveTaskListItemView::OnReRollClicked);
}

void ActiveTaskListItemView::OnEnabled() {
    // Asked for here because the row does not listen while it is disabled and may have missed a
    // change.
    ShowVideoState(Context::AdsHelper().HasRewardedVideo());
    Context::AdsHelper().OnVideoStateChanged.Add(this, &ActiveTaskListItemView::ShowVideoState);
}

void ActiveTaskListItemView::OnDisabled() { Context::AdsHelper().OnVideoStateChanged.Remove(this); }

void ActiveTaskListItemView::ShowVideoState(bool videoReady) {
    _reRollTaskButton->interactable = videoReady;
    _reRollImage->color.a = videoReady ? 1 : 0.5f;
}

void ActiveTaskListItemView::Setup(std::shared_ptr<Task> task) {
    // The base moves the task into `_task`, so the parameter must not be read after this call.
    TaskListItemView::Setup(std::move(task));
    const TaskSetup& row = TasksContainer::Get(*_task);
    const auto progress = static_cast<float>(_task->Value / row.CompleteValue);
    const bool open = progress < 1;

    // Progress may pass 1, since the last step is added whole: 12 of 10 gives 1.2, drawn as a full
    // bar.
    _progressBar->SetProgress(std::min(progress, 1.0f));
    _progressText->SetText(ProgressText(*_task, row));
    _getButton->GetNode().SetActive(!open);
    _backgroundImage->GetNode().SetActive(open);
    _progressBar->GetNode().SetActive(open);
    _reRollTaskButton->GetNode().SetActive(open && row.TimeSpan == TaskTimeSpan::DAY);
}

void ActiveTaskListItemView::OnGetClicked() {
    // The copy keeps hold of this task even if a step below sets the row up with another.
    const auto task = _task;
    // Marked before paying, so a second click on the same task ends here and does not pay again.
    if (std::exchange(task->Taken, true)) return;
    // The prize and the task marked taken reach the save together.
    Context::DataHelper().Together([&] {
        _prizesView->CollectPrize();
        Context::DataHelper().Set(task);
    });
    if (_onGetClicked) _onGetClicked(task);
}

void ActiveTaskListItemView::OnReRollClicked() {
    // By the end of the video this row may show another task, or be gone.
    const auto reRoll = [task = _task, handler = _onReRollClicked] {
        if (handler) handler(task);
    };
    const auto playVideo = [reRoll] { Context::AdsHelper().PlayRewardedVideo(reRoll, ADPlacement::rerol_daily_task); };
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("", "TasksListDialog_reRoll", playVideo, {});
}

} // namespace Vorsa
