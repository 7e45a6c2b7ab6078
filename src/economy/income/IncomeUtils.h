#pragma once

#include <cstdint>

namespace Vorsa {

class LocationDataContainer;
struct LocationData;
struct Manager;
struct Workplace;
struct WorkplaceSetup;

/// Estimates of what the player earns. They are always finite, and they move no money.
namespace IncomeUtils {

/// 0 without a manager. Fills in the workplace's level values if that has not happened yet.
double GetActiveIncomePerSecond(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager);
/// That of the weakest link: the floors together, the lift or the couriers.
double GetActiveIncomePerSecond(const LocationData& location);
double GetGlobalActiveIncomePerSecond(const LocationDataContainer& locations);
/// The pay for an absence.
double GetPassiveIncome(int64_t ticks, const LocationDataContainer& locations);
/// The pay for watching an advert.
double GetIncomeFromAds();

} // namespace IncomeUtils

} // namespace Vorsa
