#pragma once

#include "progression/prizes/PrizeItem.h"

namespace Vorsa {

struct BonusesSetup;
struct Task;
struct TaskSetup;

/// What tasks pay.
namespace TaskPrizes {

/// Writes the prize of the row into the task. A bonus that the catalogue lacks leaves it without one.
void SetupTaskPrize(Task& task, const TaskSetup& row, const BonusesSetup& bonuses);

/// The prize that the task pays: the first kind it holds, and money five times over. Empty when it holds none.
PrizeItem Of(const Task& task);

} // namespace TaskPrizes

} // namespace Vorsa
