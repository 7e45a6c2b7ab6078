#include "progression/tasks/TaskListItemView.h"

#include "economy/prizes/PrizeType.h"
#include "economy/records/Task.h"
#include "engine/render/Image.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/prizes/PrizesView.h"
#include "progression/tasks/TaskIconsContainer.h"
#include "progression/tasks/TaskPrizes.h"
#include "progression/tasks/TaskSetup.h"
#include "progression/tasks/TasksContainer.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void TaskListItemView::Setup(std::shared_ptr<Task> task) {
    _task = std::move(task);
    const TaskSetup& row = TasksContainer::Get(*_task);
    _iconImage->picture = _iconsContainer->GetIcon(row);
    _descriptionText->SetText(row.DescriptionKey);

    // Rows are reused, so a task without a prize must not leave the previous one standing.
    const PrizeItem prize = TaskPrizes::Of(*_task);
    if (prize.GetType() == PrizeType::NONE)
        _prizesView->Clear();
    else
        _prizesView->Setup(prize);
}

} // namespace Vorsa
