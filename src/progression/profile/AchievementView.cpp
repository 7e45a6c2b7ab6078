/*
 * Works out how far the player has come towards one achievement and fills in its row once, at the
 * start. Depending on the achievement, the figure is a number of records, a sum, a task's counter,
 * or a yes or no turned into 1 or 0. It is read anew for each view, so it can also be lower than
 * before, as when diamonds have been spent.
 */
#include "progression/profile/AchievementView.h"

#include "core/text/LargeNumber.h"
#include "economy/VorsaContext.h"
#include "economy/records/Task.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "progression/tasks/TaskCatalogue.h"
#include "story/locks/LockUtils.h"

#include <algorithm>

namespace Vorsa {

namespace {

/// How far the lasting tasks of a type have counted.
double Counted(TaskType type) {
    // Takes the highest value, not the sum: saved tasks at 5 and 20 give 20, and no matching task
    // gives 0.
    double most = 0;
    const auto tasks = VorsaContext::DataHelper().Get<Task>();
    for (const TaskSetup& row : TaskCatalogue()) {
        if (row.Type != type || row.TimeSpan != TaskTimeSpan::ETERNAL) continue;
        for (const auto& task : tasks)
            if (task->SetupNumber == row.Number) most = std::max(most, task->Value);
    }
    return most;
}

bool Owns(LocationType type) {
    // A location without a saved record counts as not owned.
    const auto location = VorsaContext::DataHelper().GetLocation(type);
    return location && location->Purchased;
}

double TotalIncome() {
    double sum = 0;
    for (const auto& location : VorsaContext::DataHelper().Get<Location>()) sum += location->TotalIncomes;
    return sum;
}

double Progress(Achievement achievement) {
    using enum Achievement;
    // Without a `default`, compilers can warn about an enumerator that has no case here.
    switch (achievement) {
    case ACHIEVEMENT_PROFESSIONAL: return static_cast<double>(VorsaContext::DataHelper().Get<Robbery>().size());
    case ACHIEVEMENT_BANK_ROBBERY: return Owns(LocationType::Bank);
    case ACHIEVEMENT_BONUSES: return Counted(TaskType::BONUS_USES);
    case ACHIEVEMENT_MAP: return LockUtils::IsAvailable(LockType::Map);
    case ACHIEVEMENT_CHEST: return Counted(TaskType::OPEN_CHESTS);
    case ACHIEVEMENT_CHOOSE_A_VICTIM: return LockUtils::IsAvailable(LockType::WantedPersons);
    case ACHIEVEMENT_DIAMOND_TYCOON: return static_cast<double>(PlayerState::GetDiamondsCount());
    case ACHIEVEMENT_SUCCESSFUL_HUNT: return Counted(TaskType::COMPLETE_HUNTS);
    case ACHIEVEMENT_MONEY_TYCOON: return TotalIncome();
    case ACHIEVEMENT_SETTLEMENT: return Owns(LocationType::Village);
    }
    return 0;
}

} // namespace

void AchievementView::OnStart() {
    // Progress stops at the goal: 12 towards a goal of 10 counts as 10, which fills the bar
    // exactly. The goal must be above 0, since the fill is divided by it.
    const double progress = std::min(Progress(_achievement), _goal);
    _fill->fill = static_cast<float>(progress / _goal);
    _count->SetText(LargeNumber::ToString(progress) + " / " + LargeNumber::ToString(_goal));
    _underWay->SetActive(progress < _goal);
    _earned->SetActive(progress >= _goal);
}

} // namespace Vorsa
