#pragma once

#include "economy/setup/PremiumFloorsSetup.h"
#include "engine/content/Config.h"

namespace Vorsa {

/// The base values of one kind of workplace in one location, which `GameBalance` and `WorkerUtils` scale.
struct WorkplaceSetup {
    double BaseCapacity = 0;
    double BaseWorkplacePrice_ = 0;
    double BaseUpgradePrice = 0;
    double PriceRatio = 1;
    double NumberCapacityRatio = 1; ///< Growth per floor beyond the floor table.
    float DropGrabDuration = 0;     ///< Seconds, like the other durations.
    float MoveDuration = 0;
    float SpeedScalingFactor = 0; ///< How much longer the lift's ride gets with the number of floors.
    float RobberyDuration = 0;
    float BaseDiamondsPrice = 0;
    float BaseDiamondPriceGrow = 0;
    Config<Vorsa::PremiumFloorsSetup> PremiumFloorsSetup; ///< Empty where every floor is ordinary.
};
BOOST_DESCRIBE_STRUCT(WorkplaceSetup, (),
                      (BaseCapacity, BaseWorkplacePrice_, BaseUpgradePrice, PriceRatio, NumberCapacityRatio,
                       DropGrabDuration, MoveDuration, SpeedScalingFactor, RobberyDuration, BaseDiamondsPrice,
                       BaseDiamondPriceGrow, PremiumFloorsSetup))

} // namespace Vorsa
