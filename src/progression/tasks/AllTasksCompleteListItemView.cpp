/*
 * Fills the head of a task list and pays the chest for finishing it. `Setup` has to run before a
 * click can pay, because it gives the prize views their chest and keeps the time span that the
 * click passes to the handler.
 */
#include "progression/tasks/AllTasksCompleteListItemView.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "economy/records/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/prizes/PrizesView.h"
#include "progression/tasks/TaskUtils.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/widgets/ResizeProgressBar.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float TakenAlpha = 0.375f;

// The average progress, with each task capped at 1 so that one cannot make up for another: 20 of
// 10 and 1 of 2 give 0.75. The list must not be empty, as its size is the divisor.
double ProgressOf(const TaskList& tasks) {
    double done = 0;
    for (const auto& task : tasks) done += std::min(task->Value / TasksContainer::Get(*task).CompleteValue, 1.0);
    return done / static_cast<double>(tasks.size());
}

} // namespace

void AllTasksCompleteListItemView::OnCreated() {
    // The prize and the mark that it has been taken reach the save together.
    _getButton->Clicked.Add(this, [this] {
        Context::DataHelper().Together([this] {
            if (_prizesView1->CollectPrize() && _onPrizeCollected) _onPrizeCollected(_timeSpan);
        });
    });
}

void AllTasksCompleteListItemView::Setup(TaskTimeSpan timeSpan, const TaskList& tasks, ChestType chestType,
                                         int64_t startTime) {
    _timeSpan = timeSpan;
    _prizesView1->Setup(PrizeItem::OfChests(chestType));
    _prizesView2->Setup(PrizeItem::OfChests(chestType));

    const double progress = ProgressOf(tasks);
    _progressBar->SetProgress(static_cast<float>(progress));
    PlaceDividers(tasks.size());

    const bool taken = TaskUtils::IsAllPrizesTaken(timeSpan);
    // A finished task adds exactly 1, so a finished list averages exactly 1.
    _getButton->interactable = progress >= 1 && !taken;
    _content->alpha = taken ? TakenAlpha : 1;
    _timer->StartCountdown(startTime, TaskUtils::GetTimeSpanLength(timeSpan));
}

void AllTasksCompleteListItemView::PlaceDividers(size_t tasksCount) {
    // Rows can be set up again, so the lines of the last setup go first.
    for (const auto& line : std::exchange(_allLines, {})) line->Destroy();
    const float step = _linesParent->Size().x / static_cast<float>(tasksCount);
    // Lines stand only between tasks: 4 tasks on a width of 200 get them at 50, 100 and 150.
    for (size_t i = 1; i < tasksCount; ++i) {
        Node& line = _line.Instantiate(_linesParent.Get());
        line.SetLocalPosition({step * static_cast<float>(i), 0});
        _allLines.emplace_back(&line);
    }
}

} // namespace Vorsa
