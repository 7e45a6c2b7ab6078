/*
 * Builds testing rows for locations and locks, and applies or checks the same changes for whole
 * lists. Each row carries three functions: one to buy or open, one to undo that, and one to read
 * the current state. Rows and bulk updates share SetBought for locations and UpdateLockState for
 * locks, so both take the same path.
 */
#include "testing/TestingUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationDataContainer.h"
#include "story/locks/LockUtils.h"

#include <algorithm>

namespace Vorsa::TestingUtils {
namespace {

bool IsBought(LocationType type) { return LocationUtils::GetLocation(type)->Purchased; }

// Buying goes through LocationUtils, while undoing it deletes the object that GetLocation returns
// through the DataHelper.
void SetBought(const LocationData& location, bool bought) {
    if (bought)
        LocationUtils::BuyLocation(location);
    else
        Context::DataHelper().Delete(LocationUtils::GetLocation(location));
}

} // namespace

TestingItems GenerateDialogElementsDataFromLocationList(TestDialogListElementType kind,
                                                        const std::vector<LocationType>& types,
                                                        const std::vector<std::string>& labels,
                                                        const LocationDataContainer& locations) {
    TestingItems items;
    for (const LocationType type : types) {
        // The row functions keep this pointer, so the container must outlive the items built from
        // it.
        const LocationData* location = &locations.Get(type);
        // items.size() is the index of the type at hand: with two rows built, the third type takes
        // labels[2]. Too few labels make at() throw.
        items.push_back({labels.at(items.size()), kind, [location] { SetBought(*location, true); },
                         [location] { SetBought(*location, false); }, [type] { return IsBought(type); }});
    }
    return items;
}

TestingItems GenerateDialogElementsFromLockList(TestDialogListElementType kind, const std::vector<LockType>& types,
                                                const std::vector<std::string>& labels) {
    TestingItems items;
    for (const LockType type : types)
        items.push_back({labels.at(items.size()), kind, [type] { UpdateLockState(type, true); },
                         [type] { UpdateLockState(type, false); }, [type] { return LockUtils::IsAvailable(type); }});
    return items;
}

void UpdateAllBuyableLocationsLockState(const LocationDataContainer& locations, const std::vector<LocationType>& types,
                                        bool bought) {
    for (const LocationType type : types) SetBought(locations.Get(type), bought);
}

// An empty list counts as bought, since all_of holds when there is nothing to test.
bool CheckBuyableLocations(const std::vector<LocationType>& types) { return std::ranges::all_of(types, IsBought); }

void UpdateAllSpecialLocationsLockState(const std::vector<LockType>& types, bool open) {
    for (const LockType type : types) UpdateLockState(type, open);
}

bool CheckSpecialLocations(const std::vector<LockType>& types) {
    return std::ranges::all_of(types, LockUtils::IsAvailable);
}

void UpdateLockState(LockType type, bool open) {
    if (!open) return LockUtils::CloseGameExtension(type);
    // Opened before the broadcast, so that listeners to LockRemoved find the extension open
    // already.
    LockUtils::OpenGameExtension(type);
    Messenger::Broadcast(MessageKeys::LockRemoved, Bundle().Set(MessageKeys::LockTypeValue, type));
}

} // namespace Vorsa::TestingUtils
