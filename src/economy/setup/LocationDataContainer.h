#pragma once

#include "economy/setup/LocationData.h"

#include <array>

namespace Vorsa {

/// Every location of the game.
class LocationDataContainer {
public:
    static constexpr std::array Required{"_locations"};

    /// Throws `std::out_of_range` for a place that is no location.
    const LocationData& Get(LocationType type) const;
    /// In the order written, without the empty entries.
    std::vector<const LocationData*> GetAll() const;

private:
    std::vector<Config<LocationData>> _locations;
    BOOST_DESCRIBE_CLASS(LocationDataContainer, (), (), (), (_locations))
};

} // namespace Vorsa
