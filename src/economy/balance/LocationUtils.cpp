/*
 * Finds, creates and buys location records in the data store. Looking up a location that has no
 * record writes one, so a lookup can change the store. Buying saves the new record first and then
 * reports it to achievements, analytics and listeners.
 */
#include "economy/balance/LocationUtils.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AchievementsUtils.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/EnumName.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/setup/LocationData.h"

#include <cctype>

namespace Vorsa::LocationUtils {

namespace {

constexpr char LOCATION_ROBBERY_NUMBERS_PURCHASED[] = "location_robbery_numbers_purchased";

std::shared_ptr<Location> SaveNewLocation(LocationType type, bool purchased) {
    auto location = std::make_shared<Location>();
    location->Type = type;
    location->Purchased = purchased;
    VorsaContext::DataHelper().Set(location);
    return location;
}

} // namespace

std::shared_ptr<Location> GetLocation(LocationType type) {
    auto stored = VorsaContext::DataHelper().GetLocation(type);
    // A found record is returned untouched; its Purchased flag is not worked out again.
    return stored ? stored : SaveNewLocation(type, type == LocationType::City);
}

std::shared_ptr<Location> GetLocation(const LocationData& data) { return GetLocation(data.Type); }

std::shared_ptr<Location> BuyLocation(const LocationData& data) {
    // This stores a new object, so a pointer taken from GetLocation earlier does not see the
    // purchase.
    auto location = SaveNewLocation(data.Type, true);
    AchievementsUtils::OnLocationPurchased();
    AnalyticsUtils::SendLocationPurchased(data.Type, data.LocationPrice);
    Messenger::Broadcast(MessageKeys::LocationPurchased, Bundle().Set(MessageKeys::LocationValue, location));
    return location;
}

std::string FloorsBoughtKey(LocationType location) {
    std::string key = LOCATION_ROBBERY_NUMBERS_PURCHASED;
    // The letters are unsigned because tolower is undefined for negative values. The name follows
    // without a separator, so City would end the key in "purchasedcity".
    for (const unsigned char letter : EnumName(location)) key += static_cast<char>(std::tolower(letter));
    return key;
}

} // namespace Vorsa::LocationUtils
