/*
 * Bundles what one location needs for its economy: its price, one setup for each of three kinds of
 * workplace, and the look of its managers. Code that knows only a workplace kind goes through
 * `SetupOf`, which picks among the three setups held here.
 */
#pragma once

#include "core/scenes/LocationType.h"
#include "economy/records/Workplace.h"
#include "economy/setup/ManagersViewSetup.h"
#include "economy/setup/WorkplaceSetup.h"

#include <array>

namespace Vorsa {

struct FigureData;

/// The balance of one location, and the look of its managers.
struct LocationData {
    // Every described member but `ManagerLossyScale` is named here; that one has a usable default
    // of 1.
    static constexpr std::array Required{
        "Type",         "LocationPrice",   "DeliveringSetup",  "CollectingSetup",
        "RobberySetup", "MaxRobberyCount", "ManagerViewSetup", "ManagerAnimationsAssets"};

    LocationType Type = LocationType::None;
    double LocationPrice = 0;
    WorkplaceSetup DeliveringSetup;
    WorkplaceSetup CollectingSetup;
    WorkplaceSetup RobberySetup;
    int64_t MaxRobberyCount = 0;
    Config<ManagersViewSetup> ManagerViewSetup;
    std::vector<Config<FigureData>> ManagerAnimationsAssets; ///< Among which the managers' skins are found.
    float ManagerLossyScale = 1;

    // A kind other than `Robbery` or `Collecting` gets `DeliveringSetup`. The result refers into
    // this object, so it must not outlive it.
    const WorkplaceSetup& SetupOf(WorkplaceKind kind) const {
        return kind == WorkplaceKind::Robbery      ? RobberySetup
               : kind == WorkplaceKind::Collecting ? CollectingSetup
                                                   : DeliveringSetup;
    }
};
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (Type, LocationPrice, DeliveringSetup, CollectingSetup, RobberySetup, MaxRobberyCount,
                       ManagerViewSetup, ManagerAnimationsAssets, ManagerLossyScale))

} // namespace Vorsa
