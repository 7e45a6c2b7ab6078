/*
 * Formats a task as one line of labelled fields. The arguments must keep the order of the
 * placeholders, which are matched by position.
 */
#include "economy/records/Task.h"

#include "core/util/EnumName.h"

#include <fmt/format.h>

namespace Vorsa {

std::string Task::ToString() const {
    return fmt::format("TaskId : {}; SetupNumber : {}; Value : {}; Completed : {}; Taken : {}; DiamondsCount : {}; "
                       "MoneyCountMinutes : {}; BonusNumber : {}; BonusCount : {}; ChestType : {}; ChestCount : {}; ",
                       Id, SetupNumber, Value, Completed, Taken, DiamondsCount, MoneyCountMinutes, BonusNumber,
                       BonusCount, EnumName(ChestType), ChestCount);
}

} // namespace Vorsa
