/*
 * Names the locks that the story, the scene items and the store share. The numbers are written
 * out, so a new lock can be added without shifting the others.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The features that stay closed until the player reaches a milestone. Saves hold the names.
enum class LockType {
    // Stands for no lock: LockUtils reports it as not available.
    None = 0,
    Map = 1,
    FirstUpgrade = 2,
    SpeedUp = 4,
    WantedPersons = 5,
    Chests = 6,
    EscapeGame = 7,
    DailyTasks = 8,
    FlyOrDieGame = 10,
    Bank = 13,
    Runner = 14,
    CityScene = 15,
    EnableUpdgradeFloorButton = 16,
    EnableCollectorManager = 17,
    EnableBullyManager = 18,
    EnableSnoopManager = 19,
    EnableButtonStatistic = 20,
    EnableButtonChest = 21,
    EnableButtonTask = 22,
    EnableInventoryButton = 24,
    EnableMapButton = 25,
    EnableButtonBonus = 26,
    EnableButtonRoulette = 27,
    EnableButtonUpgradeBully = 28,
    PurchaseStageButton = 29,
};
// Keep this list in step with the enum, as Boost.Describe knows only the names given here.
// Renaming a lock changes the key it is stored under, so its saved state would no longer be found.
BOOST_DESCRIBE_ENUM(LockType, None, Map, FirstUpgrade, SpeedUp, WantedPersons, Chests, EscapeGame, DailyTasks,
                    FlyOrDieGame, Bank, Runner, CityScene, EnableUpdgradeFloorButton, EnableCollectorManager,
                    EnableBullyManager, EnableSnoopManager, EnableButtonStatistic, EnableButtonChest, EnableButtonTask,
                    EnableInventoryButton, EnableMapButton, EnableButtonBonus, EnableButtonRoulette,
                    EnableButtonUpgradeBully, PurchaseStageButton)

} // namespace Vorsa
