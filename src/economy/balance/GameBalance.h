#pragma once

#include "economy/records/Manager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vorsa {

class LocationDataContainer;
struct Location;
struct LocationData;
struct Robbery;
struct Workplace;
struct WorkplaceSetup;
struct WorkplacesViewSetup;

/// What an upgrade by some levels costs, and what it adds to the workplace's present values.
struct CalculatedUpgradeInfo {
    int64_t LevelsCount = 0;
    double CapacityBonus = 0;
    int64_t WorkersCountBonus = 0;
    double Price = 0;
    float SpeedRate = 0;
};

/// What things yield and cost, and the records that a purchase creates. Nothing here touches the wallet: the caller
/// checks the price and pays. Prices may overflow to infinity, which nobody can afford; capacities stay finite.
namespace GameBalance {

// Levels

/// Where the balance's loops over the levels stop, whatever a save claims: every price and capacity curve has
/// overflowed long before, so no game that is played gets near it.
inline constexpr int64_t LevelsLoopEnd = 20'000;

/// `level`, if the workplace's load there and the price of the level after it are still figures, or else the last
/// level below it where they are; never above `LevelsLoopEnd`. Levels beyond have nothing left to show or to ask.
int64_t LastLevelWithFigures(const WorkplaceSetup& setup, const Workplace& workplace, int64_t level);

/// The load of one trip, before managers and bonuses.
double GetLevelCapacity(const WorkplaceSetup& setup, const Workplace& workplace, int64_t level);
/// The price of reaching `level` from the one below; the base price without a workplace.
double GetLevelPrice(const WorkplaceSetup& setup, const Workplace* workplace, int64_t level);
/// From 1 to 2; only couriers get faster.
float GetLevelSpeedRate(const Workplace* workplace, int64_t level);
CalculatedUpgradeInfo GetCalculatedUpgradeInfo(const WorkplaceSetup& setup, const Workplace& workplace,
                                               int64_t levelsCount);
/// The largest upgrade that the money buys, or one level when it buys none.
CalculatedUpgradeInfo CalcMaxUpgradeInfo(const WorkplaceSetup& setup, const Workplace& workplace, double money);
/// Changes the workplace and saves it.
void ApplyUpgradeInfo(const WorkplaceSetup& setup, const std::shared_ptr<Workplace>& workplace,
                      const CalculatedUpgradeInfo& info);
/// Fills in the fields that follow from the level.
void InitializeWorkplace(const WorkplaceSetup& setup, Workplace& workplace);

// Floors

double GetWorkplacePrice(const WorkplaceSetup& setup, int64_t number);
int64_t GetWorkplacePriceDiamonds(const WorkplaceSetup& setup, int64_t number);
/// Creates the location's delivering and collecting records where they are missing.
void InitializeIfNeed(const LocationData& location, const WorkplacesViewSetup& viewSetup);
/// A new saved floor, on which `InitializeWorkplace` has yet to run.
std::shared_ptr<Robbery> BuyRobbery(const LocationData& location, int64_t number, const WorkplacesViewSetup& viewSetup,
                                    int skinNumber);

// Managers. Every location has the same prices.

/// A new saved manager with a random skill.
std::shared_ptr<Manager> BuyManager(const std::shared_ptr<Location>& location, ManagerViewType viewType,
                                    std::string nameKey, std::string historyKey, bool isSpecial);
/// A percentage from `min`, whose range opens towards `max` over the location's first twenty hires.
int CalculateBonusValueByProgress(int min, int max, const Location& location);
double GetNextManagerPrice(const LocationData& data, const Location& location);
double GetManagerPrice(const LocationData& data, int64_t ordinal);
/// What the manager cost; a special one was free.
double GetManagerPrice(const LocationData& data, const Manager& manager);

// Diamonds, in money

double GetDiamondPrice(const LocationDataContainer& locations);
/// One second of the game's income, but at least 100.
double GetDiamondPriceSeconds(const LocationDataContainer& locations);
double GetDiamondPriceInEscape();

// Rebirth

double GetRebirthCount();
/// Each rebirth doubles every capacity.
double GetRebirthCapacityRate();
/// Starts the game again in the City. Only the owned packs and the count of rebirths stay.
void RebirthGame();

} // namespace GameBalance

} // namespace Vorsa
