#pragma once

#include "core/data/Record.h"
#include "core/scenes/LocationType.h"

#include <cstdint>

namespace Vorsa {

/// The player's standing in one location.
struct Location : Record {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Locations.Location";
    static constexpr char PrimaryKey[] = "Type";

    LocationType Type = LocationType::None;
    bool Purchased = false;
    double TotalIncomes = 0;
    int64_t ManagerPurchasesCount = 0; ///< Ordinary managers hired here; it prices the next one.
};
BOOST_DESCRIBE_STRUCT(Location, (Record), (Type, Purchased, TotalIncomes, ManagerPurchasesCount))

} // namespace Vorsa
