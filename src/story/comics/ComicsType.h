#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// Names the comic strips of the story. Saves hold the names, not the numbers.
enum class ComicsType {
    NONE,
    PRE_START_1,
    PRE_START_2,
    START,
    HAPPY_END,
    MEET_BOSS,
    MEET_GOVERNOR_MAP_ACCESS,
    VILLAGE_GET_1,
    VILLAGE_GET_2,
    BANK_ROBBERY,
    SCIENTIST_SPEED_UP_ACCESS,
    WANTED_PERSONS_ACCESS,
    VILLAGE_10TH_STREET_TASK,
    CHESTS,
    DAILY_TASKS,
    DESERT,
};
BOOST_DESCRIBE_ENUM(ComicsType, NONE, PRE_START_1, PRE_START_2, START, HAPPY_END, MEET_BOSS, MEET_GOVERNOR_MAP_ACCESS,
                    VILLAGE_GET_1, VILLAGE_GET_2, BANK_ROBBERY, SCIENTIST_SPEED_UP_ACCESS, WANTED_PERSONS_ACCESS,
                    VILLAGE_10TH_STREET_TASK, CHESTS, DAILY_TASKS, DESERT)

} // namespace Vorsa
