/*
 * Finds locations by walking the configured list in order and passing over empty entries; both
 * methods hand out the configured objects themselves, not copies.
 */
#include "economy/setup/LocationDataContainer.h"

#include "core/util/EnumName.h"

#include <stdexcept>

namespace Vorsa {

const LocationData& LocationDataContainer::Get(LocationType type) const {
    // If two entries share a type, the first wins.
    for (const auto& location : _locations) {
        if (location && location->Type == type) return *location;
    }
    throw std::out_of_range("No location data for " + EnumName(type));
}

std::vector<const LocationData*> LocationDataContainer::GetAll() const {
    std::vector<const LocationData*> all;
    for (const auto& location : _locations) {
        if (location) all.push_back(&*location);
    }
    return all;
}

} // namespace Vorsa
