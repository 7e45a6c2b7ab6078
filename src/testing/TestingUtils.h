/*
 * Declares the helpers that turn lists of locations and locks into testing rows, and that switch
 * or check whole lists at once.
 */
#pragma once

#include "core/scenes/LocationType.h"
#include "story/locks/LockType.h"
#include "testing/TestingDialogListElementData.h"

namespace Vorsa {

class LocationDataContainer;

/// Buys, deletes, opens and closes for the testing panel. Labels are paired with types by their index.
namespace TestingUtils {

// The rows refer to entries of the container, which must outlive them. There must be at least as
// many labels as types; spare ones are ignored.
TestingItems GenerateDialogElementsDataFromLocationList(TestDialogListElementType kind,
                                                        const std::vector<LocationType>& types,
                                                        const std::vector<std::string>& labels,
                                                        const LocationDataContainer& locations);
TestingItems GenerateDialogElementsFromLockList(TestDialogListElementType kind, const std::vector<LockType>& types,
                                                const std::vector<std::string>& labels);

void UpdateAllBuyableLocationsLockState(const LocationDataContainer& locations, const std::vector<LocationType>& types,
                                        bool bought);
bool CheckBuyableLocations(const std::vector<LocationType>& types);
void UpdateAllSpecialLocationsLockState(const std::vector<LockType>& types, bool open);
bool CheckSpecialLocations(const std::vector<LockType>& types);
// Opening broadcasts LockRemoved on each call, even for a lock that is open already; closing sends
// no message from here.
void UpdateLockState(LockType type, bool open);

} // namespace TestingUtils
} // namespace Vorsa
