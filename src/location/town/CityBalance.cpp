/*
 * Keeps the levels of the three upgrade lines in the saved data and works out prices and incomes
 * from them. Nothing but the level is stored, and reads go through `GetLevel`, which clamps it, so
 * the loops in `Grow` stay short.
 */
#include "location/town/CityBalance.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Vorsa::CityBalance {

namespace {

struct Line {
    const char* levelKey;
    double startPrice;
    float priceStep;
};

/// By `CityUpgradeType`.
constexpr Line Lines[]{{"Current_city_upgrade_id", 15'000'000, 2.15F * 2.15F},
                       {"Current_boat_upgrade_id", 15, 1.4F * 1.4F},
                       {"Current_farm_upgrade_id", 4, 1.2F}};

/// Far beyond any line's last level; it only bounds what a damaged save can claim.
constexpr int64_t HighestLevel = 200;
constexpr double CityBaseIncomePerDay = 36;
constexpr float CityIncomeChange = 1.2F;
/// Each farm level beyond this one counts double.
constexpr int LastSingleFarmLevel = 10;

const Line& LineOf(CityUpgradeType line) { return Lines[static_cast<size_t>(line)]; }

/// Step by step, since a power would differ in the last digits.
double Grow(double value, double factor, int steps) {
    for (int step = 0; step < steps; ++step) value *= factor;
    return value;
}

} // namespace

int GetLevel(CityUpgradeType line) {
    return static_cast<int>(std::clamp<int64_t>(Context::DataHelper().GetLong(LineOf(line).levelKey), 0, HighestLevel));
}

void RepairLevels() {
    for (const CityUpgradeType line : {CityUpgradeType::City, CityUpgradeType::Boat, CityUpgradeType::Farm}) {
        // Compares the raw value with the clamped one: a stored 500 is written back as 200, a
        // negative level as 0.
        if (Context::DataHelper().GetLong(LineOf(line).levelKey) == GetLevel(line)) continue;
        spdlog::warn("[CityBalance] The level of the {} line is out of range in the saved game", LineOf(line).levelKey);
        SetLevel(line, GetLevel(line));
    }
}

void SetLevel(CityUpgradeType line, int level) { Context::DataHelper().SetLong(LineOf(line).levelKey, level); }

// The price of the next level: 15 for the boat at level 0, about 15 * 1.96 = 29.4 at level 1.
double GetUpgradePrice(CityUpgradeType line) {
    return Grow(LineOf(line).startPrice, LineOf(line).priceStep, GetLevel(line));
}

double GetIncome(double days) {
    const int level = GetLevel(CityUpgradeType::City);
    // Rounded per day, before the days are applied: level 3 gives 36 * 1.44 = 51.84, so 52 a day
    // and 26 for half a day.
    return level == 0 ? 0 : std::round(Grow(CityBaseIncomePerDay, CityIncomeChange, level - 1)) * days;
}

double GetDiamondsIncome(double days) {
    const int level = GetLevel(CityUpgradeType::Farm);
    // Level 12 gives 12 + 2 = 14 a day.
    return (level + std::max(level - LastSingleFarmLevel, 0)) * days;
}

} // namespace Vorsa::CityBalance
