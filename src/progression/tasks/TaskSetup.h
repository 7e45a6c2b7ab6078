#pragma once

#include <boost/describe/enum.hpp>

#include <string_view>

namespace Vorsa {

/// The period a task belongs to. The names are part of stored names.
enum class TaskTimeSpan { NONE, DAY, WEEK, ETERNAL };
BOOST_DESCRIBE_ENUM(TaskTimeSpan, NONE, DAY, WEEK, ETERNAL)

/// What a task counts.
enum class TaskType {
    NONE,
    COMPLETE_HUNTS,
    BUY_ROBBERY,
    BONUS_USES,
    UP_ROBBERS_COUNT,
    BUY_UPGRADES,
    BUY_BONUSES,
    EARN_DIAMONDS,
    TAKE_PASSIVE_FOR_TIME,
    TAKE_ACTIVE_FOR_TIME,
    BUY_MANAGER,
    COMPLETE_ALL_DAILY_TASKS,
    COMPLETE_ALL_WEEKLY_TASKS,
    REACH_CITY_ROBBERIES_COUNT,
    REACH_VILLAGE_ROBBERIES_COUNT,
    REACH_BANK_ROBBERIES_COUNT,
    REACH_DESERT_ROBBERIES_COUNT,
    BUY_VILLAGE_LOCATION,
    BUY_BANK_LOCATION,
    BUY_DESERT_LOCATION,
    EARN_MONEY,
    PEOPLE_COUNT,
    USE_X50_BONUS,
    OPEN_CHESTS,
    REACH_LVL,
    GET_DAILY_PRIZES,
    WATCH_ALL_COMICSES,
    VISIT_FB,
    VISIT_VK,
    VISIT_YOUTUBE,
    VISIT_INST,
};

/// One row of the task catalogue.
struct TaskSetup {
    int Number;
    TaskType Type;
    bool Oneshot; ///< progress is the highest value reported instead of the sum
    TaskTimeSpan TimeSpan;
    double CompleteValue; ///< seconds, money or a count, as the type has it
    std::string_view IconFile;
    std::string_view DescriptionKey;
    int PointsCount;
};

} // namespace Vorsa
