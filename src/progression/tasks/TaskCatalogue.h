#pragma once

#include "progression/tasks/TaskSetup.h"

#include <span>

namespace Vorsa {

/// Every task there is, in the order of their numbers, which start at 1. `TasksContainer` indexes it.
std::span<const TaskSetup> TaskCatalogue();

} // namespace Vorsa
