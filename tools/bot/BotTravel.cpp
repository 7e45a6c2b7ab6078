/*
 * Chooses the location to play in and gets there by way of the map. The dearest owned location is
 * home; ChoosePlace moves on when the next one is affordable with its starting capital, and
 * otherwise makes short visits to earlier ones for cheap floors. Locations are compared by
 * address, so the references passed around must be to the container's own entries.
 */
#include "bot/Bot.h"

#include "core/util/EnumName.h"
#include "driver/Driver.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/records/Location.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "location/LocationController.h"
#include "story/locks/LockUtils.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// A floor of an earlier location is bought once it costs no more than this share of the wallet.
constexpr double SmallChange = 0.25;
/// In prices of the first floor.
constexpr double StartingCapital = 3;
constexpr double JourneyPeriodSeconds = 600;
constexpr double JourneyLimitSeconds = 120;

/// From the cheapest to the dearest.
std::vector<const LocationData*> Locations() {
    auto all = VorsaContext::SettingsHolder().LocationDataContainer->GetAll();
    std::ranges::sort(all, {}, &LocationData::LocationPrice);
    return all;
}

bool IsOwned(const LocationData* location) {
    const auto record = VorsaContext::DataHelper().GetLocation(location->Type);
    return record && record->Purchased;
}

} // namespace

const LocationData& Bot::Home() {
    const auto all = Locations();
    // The search runs from the dearest down and stops short of the cheapest, so that one is the
    // result when none is owned. The list must not be empty.
    return **std::find_if(all.rbegin(), all.rend() - 1, IsOwned);
}

const LocationData* Bot::NextLocation() {
    const auto all = Locations();
    const auto next = std::ranges::find_if_not(all, IsOwned);
    return next != all.end() && LockUtils::IsAvailable(LockType::EnableMapButton) ? *next : nullptr;
}

double Bot::NextFloorPrice(const LocationData& location) {
    const auto floors = std::ssize(VorsaContext::DataHelper().GetRobberyWorkplaces(location.Type));
    // The price is that of the floor after those already built. A full location yields infinity,
    // which fails any test against the wallet.
    return floors < location.MaxRobberyCount ? GameBalance::GetWorkplacePrice(location.RobberySetup, floors + 1)
                                             : INFINITY;
}

double Bot::MovingPrice(const LocationData& location) {
    // An unowned location at 100,000 whose first floor costs 2,000 needs 106,000.
    return location.LocationPrice + StartingCapital * NextFloorPrice(location);
}

void Bot::ChoosePlace() {
    const double money = PlayerState::GetMoneyCount();
    if (const LocationData* next = NextLocation(); next && MovingPrice(*next) <= money) return Travel(*next);

    // With 40,000 in the wallet, a floor of up to 10,000 justifies a visit.
    const auto isWorthAVisit = [money](const LocationData* location) {
        return location != &Home() && IsOwned(location) && NextFloorPrice(*location) <= SmallChange * money;
    };
    if (const LocationData& here = LocationController::Instance()->GetLocationData(); &here != &Home()) {
        // The bot stays while cheap floors remain, and goes home once the next one exceeds the
        // share or there is no room for it.
        if (!isWorthAVisit(&here)) Travel(Home());
    } else if (_diary.SecondsPlayed() >= _nextJourney) {
        const auto all = Locations();
        // The list is sorted by price, so the cheapest location worth a visit comes first.
        if (const auto other = std::ranges::find_if(all, isWorthAVisit); other != all.end()) Travel(**other);
    }
}

void Bot::Travel(const LocationData& location) {
    const std::string marker = "Markers/" + EnumName(location.Type);
    Tell("goes to " + marker);
    const auto hasArrived = [&location] {
        const LocationController* here = LocationController::Instance();
        return here && &here->GetLocationData() == &location;
    };
    // Arrival is tested before anything is tapped, so a journey to the current location does
    // nothing but reset the timer below. Otherwise a round taps the marker, or opens the map if
    // the marker cannot be tapped, and then waits a second.
    for (const double limit = _diary.SecondsPlayed() + JourneyLimitSeconds; !hasArrived(); _game.Wait(1)) {
        if (_diary.SecondsPlayed() > limit) throw std::runtime_error("there is no way to " + marker);
        ClearTheScreen();
        if (!_finger.Tap(marker))
            _finger.Tap("Map");
        else if (!IsOwned(&location) && _finger.Tap("Positive"))
            _diary.NotePurchase();
    }
    // Trips home count as well, so after a return the next visit is at least 600 s away.
    _nextJourney = _diary.SecondsPlayed() + JourneyPeriodSeconds;
}

} // namespace Vorsa
