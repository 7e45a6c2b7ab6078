#pragma once

#include "economy/records/Location.h"

#include <memory>
#include <string>

namespace Vorsa {

struct LocationData;

namespace LocationUtils {

/// The stored record, created when it is missing. Only the City is owned from the start.
std::shared_ptr<Location> GetLocation(LocationType type);
std::shared_ptr<Location> GetLocation(const LocationData& data);
/// Opens the location with a fresh record. The caller pays.
std::shared_ptr<Location> BuyLocation(const LocationData& data);
/// The stored count of the floors bought in the location.
std::string FloorsBoughtKey(LocationType location);

} // namespace LocationUtils

} // namespace Vorsa
