#pragma once

#include "core/data/Record.h"
#include "economy/prizes/ChestType.h"

#include <cstdint>
#include <string>

namespace Vorsa {

/// A task that the player holds, with the prize that was fixed when it was drawn.
struct Task : Record {
    static constexpr char FullName[] = "Vorsa.App.Tasks.Task";
    static constexpr char PrimaryKey[] = "Id";

    /// Every field on one line, for the log.
    std::string ToString() const;

    int Id = 0;
    int SetupNumber = 0; ///< The row of the task catalogue.
    double Value = 0;    ///< Progress.
    bool Completed = false;
    bool Taken = false;
    int64_t DiamondsCount = 0;
    double MoneyCountMinutes = 0;
    int BonusNumber = 0;
    int BonusCount = 0;
    Vorsa::ChestType ChestType = ChestType::NONE;
    int ChestCount = 0;
};
BOOST_DESCRIBE_STRUCT(Task, (Record),
                      (Id, SetupNumber, Value, Completed, Taken, DiamondsCount, MoneyCountMinutes, BonusNumber,
                       BonusCount, ChestType, ChestCount))

} // namespace Vorsa
