/*
 * Works out what a workplace carries, how fast it moves and what its levels cost. Capacity and
 * speed are rebuilt from the level by multiplying step after step, while prices come from a ladder
 * that must be climbed upwards. The two upgrade calculators turn a number of levels or a sum of
 * money into a set of differences, and ApplyUpgradeInfo adds these to the record. The differences
 * hold only for the state of the workplace they were calculated from.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "economy/balance/FloorTable.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/SpecialUpgradesContainer.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplaceSetup.h"
#include "economy/wallet/Money.h"
#include "engine/math/Saturate.h"

#include <span>

namespace Vorsa::GameBalance {

namespace {

// The tables must list these by rising level, starting no lower than 2, because StepProduct goes
// through them once and waits at each entry until its level comes up.
struct Leap {
    int64_t level;
    double factor;
};

constexpr Leap UPGRADE_ROBBERY_LEVELS[]{{25, 2.155}, {50, 2.16}, {100, 2.162}, {200, 2.165}, {400, 2.17}};
constexpr Leap UPGRADE_COLLECTING_LEVELS[]{
    {10, 2.66},   {40, 2.23},   {80, 1.39},   {150, 2.036}, {250, 1.76},  {350, 2.22},  {450, 1.5},
    {550, 2.22},  {650, 1.15},  {750, 1.23},  {850, 2.22},  {950, 2.22},  {1050, 2.42}, {1150, 2.42},
    {1250, 2.42}, {1350, 2.42}, {1450, 2.42}, {1550, 2.8},  {1650, 3},    {1750, 1.95}, {1850, 1.95},
    {1950, 1.95}, {2050, 1.95}, {2150, 1.95}, {2250, 1.95}, {2350, 1.95}, {2400, 2.02}};
constexpr Leap UPGRADE_DELIVERING_LEVELS[]{
    {50, 2.2},   {200, 1.973}, {400, 1.3},  {600, 1.6},  {700, 1.8},  {800, 2.15}, {900, 2.05}, {1000, 2.1},
    {1100, 2.1}, {1200, 2.1},  {1300, 2.1}, {1400, 2.1}, {1500, 2.1}, {1600, 2.1}, {1700, 2.1}, {1800, 2.1},
    {1900, 2.1}, {2000, 2.1},  {2100, 2.1}, {2200, 2.1}, {2300, 2.1}, {2400, 2.1}};

// A band is entered at the listed level itself: a floor at level 49 is in one band, at level 50 in
// two.
constexpr int64_t RobberyBands[]{10, 50, 100, 200};
constexpr int64_t DeliveringBands[]{20, 100, 300, 500};

/// How the capacity of one kind grows from level to level. The ordinary steps are single precision on purpose.
struct CapacityCurve {
    // Factor for steps 2 to 20; upTo100 then covers 21 to 100, and beyond the rest.
    float upTo20;
    float upTo100;
    float beyond;
    std::span<const Leap> leaps; ///< Replace the ordinary step at their level.
};

/// By `WorkplaceKind`.
constexpr CapacityCurve CapacityCurves[]{{1.1F, 1.08F, 1.07F, UPGRADE_ROBBERY_LEVELS},
                                         {1.3295F, 1.1088F, 1.102F, UPGRADE_COLLECTING_LEVELS},
                                         {1.3F, 1.1F, 1.1F, UPGRADE_DELIVERING_LEVELS}};

// Multiplies one factor for each level above 1, so level 1 gives 1 and a robbery floor at level 3
// gives 1.1 * 1.1 = 1.21. At level 25 that floor has 19 steps of 1.1, four of 1.08 and the leap of
// 2.155. Past LevelsLoopEnd the product stays as it is.
double StepProduct(const CapacityCurve& curve, int64_t level) {
    double product = 1;
    auto leap = curve.leaps.begin();
    for (int64_t step = 2; step <= std::min(level, LevelsLoopEnd); ++step) {
        if (leap != curve.leaps.end() && leap->level == step)
            product *= (leap++)->factor;
        else
            product *= step <= 20 ? curve.upTo20 : step <= 100 ? curve.upTo100 : curve.beyond;
    }
    return product;
}

/// 1, and one more for each band that the level has entered.
double BandMultiplier(const Workplace& workplace, int64_t level) {
    std::span<const int64_t> bands;
    if (workplace.Kind() == WorkplaceKind::Delivering)
        bands = DeliveringBands;
    else if (workplace.Kind() == WorkplaceKind::Robbery && workplace.Number != 1)
        bands = RobberyBands;
    // upper_bound counts the thresholds at or below the level: Delivering at level 100 has passed
    // 20 and 100, which gives 3. With no bands, as for Collecting and floor number 1, the result
    // is 1.
    return 1 + static_cast<double>(std::ranges::upper_bound(bands, level) - bands.begin());
}

/// One workplace's level prices, to be asked in rising order: it carries the product on from the last level asked.
class PriceLadder {
public:
    // Keeps references only, so the setup and the workplace must outlive the ladder.
    PriceLadder(const WorkplaceSetup& setup, const Workplace& workplace) : _setup(setup), _workplace(workplace) {}

    double At(int64_t level) {
        const double price = _workplace.Kind() == WorkplaceKind::Robbery ? FloorPrice(level) : CarrierPrice(level);
        // Infinity times zero gives NaN, and NaN > money is false, so CalcMaxUpgradeInfo would go
        // on buying. Infinity stops it, and also fails the isfinite test in HasFigures.
        return std::isnan(price) ? std::numeric_limits<double>::infinity() : price;
    }

private:
    double FloorPrice(int64_t level) const {
        constexpr double FirstUpgradePrice = 10;
        // The very first upgrade of the game's first floor has a flat price that ignores the
        // setup.
        if (level == 2 && _workplace.LocationType == LocationType::City && _workplace.Number == 1)
            return FirstUpgradePrice;
        const FloorScale* floor = FindFloorScale(_workplace.Number);
        const double scale =
            floor ? floor->price : std::pow(2.0, FloorsBeyondTable(_workplace.Number)) * PriceBeyondFloorTable;
        // The exponent starts at level 2, the first level that can be bought, so that level costs
        // exactly the scaled base price and level 5 costs it times the ratio cubed. This needs no
        // earlier level, so floors can be asked in any order.
        return _setup.BaseUpgradePrice * scale * std::pow(_setup.PriceRatio * 1.145F, static_cast<double>(level) - 2);
    }

    // Each step up to level 19 multiplies by PriceRatio * 1.2, later ones by PriceRatio * 1.13.
    // Since _level never goes down, a lower level asked afterwards would get the price of the
    // higher one.
    double CarrierPrice(int64_t level) {
        while (_level < std::min(level, LevelsLoopEnd)) _product *= _setup.PriceRatio * (++_level <= 19 ? 1.2F : 1.13F);
        return _setup.BaseUpgradePrice * _product;
    }

    const WorkplaceSetup& _setup;
    const Workplace& _workplace;
    int64_t _level = 1;
    double _product = 1;
};

// Both ends are included.
int64_t WorkersBetween(const Workplace& workplace, int64_t start, int64_t end) {
    int64_t workers = 0;
    for (const SpecialUpgrade& milestone : SpecialUpgradesContainer::Get(workplace, start, end))
        workers += milestone.WorkersCountBonus;
    return workers;
}

// The bonuses are target values minus what the record holds now, so adding them brings the record
// to the target. Workers are counted from the level after the current one, or a milestone already
// reached would pay twice: a floor going from level 8 to 13 gets the worker of level 10, and from
// 13 to 18 none.
CalculatedUpgradeInfo UpgradeFor(const WorkplaceSetup& setup, const Workplace& workplace, int64_t levelsCount,
                                 double price) {
    const int64_t target = SaturatingAdd(workplace.Level, levelsCount);
    return {.LevelsCount = levelsCount,
            .CapacityBonus = GetLevelCapacity(setup, workplace, target) - workplace.Capacity,
            .WorkersCountBonus = WorkersBetween(workplace, SaturatingAdd(workplace.Level, 1), target),
            .Price = price,
            .SpeedRate = GetLevelSpeedRate(&workplace, target) - workplace.SpeedRate};
}

// A level counts as long as its load is below MaxMoney and the level after it still has a finite
// price.
bool HasFigures(const WorkplaceSetup& setup, const Workplace& workplace, int64_t level) {
    return GetLevelCapacity(setup, workplace, level) < MaxMoney &&
           std::isfinite(GetLevelPrice(setup, &workplace, SaturatingAdd(level, 1)));
}

void UpdateNextPrices(const WorkplaceSetup& setup, Workplace& workplace) {
    // One ladder serves all three, so they must be asked in the order 1, 5, 10. Each is the price
    // of that single level, not a sum of the levels on the way.
    PriceLadder prices(setup, workplace);
    workplace.Next1Price = prices.At(SaturatingAdd(workplace.Level, 1));
    workplace.Next5Price = prices.At(SaturatingAdd(workplace.Level, 5));
    workplace.Next10Price = prices.At(SaturatingAdd(workplace.Level, 10));
}

} // namespace

double GetLevelCapacity(const WorkplaceSetup& setup, const Workplace& workplace, int64_t level) {
    const FloorScale* floor = FindFloorScale(workplace.Number);
    const double scale =
        floor ? floor->capacity
              : std::pow(setup.NumberCapacityRatio, FloorsBeyondTable(workplace.Number)) * FloorTable.back().capacity;
    const double raw =
        StepProduct(CapacityCurves[static_cast<size_t>(workplace.Kind())], level) * scale * setup.BaseCapacity;
    const double rounded = workplace.Number == 1 ? std::round(raw / 50) : std::round(raw / 10) * 10;
    return FiniteMoney(rounded * BandMultiplier(workplace, level) * GetRebirthCapacityRate());
}

// Without a workplace the answer is the base price, whatever the level. Each call climbs a new
// ladder, so calls may come in any order, but a loop over many levels is better served by one
// PriceLadder.
double GetLevelPrice(const WorkplaceSetup& setup, const Workplace* workplace, int64_t level) {
    return workplace ? PriceLadder(setup, *workplace).At(level) : setup.BaseUpgradePrice;
}

int64_t LastLevelWithFigures(const WorkplaceSetup& setup, const Workplace& workplace, int64_t level) {
    int64_t beyond = std::min(level, LevelsLoopEnd);
    // Levels up to 1 are returned as they came, untested.
    if (beyond <= 1 || HasFigures(setup, workplace, beyond)) return beyond;
    // The load and the prices only grow with the level, so the last level with figures is found by halving.
    int64_t shown = 1;
    // beyond has been tested and has no figures; shown has them, or is level 1, which is taken on
    // trust. With a limit of 100 and figures up to 60 the middles are 50, 75, 62, 56, 59, 60 and
    // 61, and the answer is 60.
    while (beyond - shown > 1) {
        const int64_t middle = shown + (beyond - shown) / 2;
        (HasFigures(setup, workplace, middle) ? shown : beyond) = middle;
    }
    return shown;
}

float GetLevelSpeedRate(const Workplace* workplace, int64_t level) {
    constexpr float ShortestTrip = 0.5F;
    if (!workplace || workplace->Kind() != WorkplaceKind::Delivering) return 1;
    float trip = 1;
    // Each step cuts a small share off the trip, with a larger cut at level 20. The loop also ends
    // once the trip is halved, some way before level 1400, so even a saturated level costs few
    // steps and the rate never exceeds 2.
    for (int64_t step = 2; step <= level && trip > ShortestTrip; ++step)
        trip -= trip * (step < 20 ? 0.001F : step == 20 ? 0.002F : 0.0005F);
    return 1 / std::max(trip, ShortestTrip);
}

CalculatedUpgradeInfo GetCalculatedUpgradeInfo(const WorkplaceSetup& setup, const Workplace& workplace,
                                               int64_t levelsCount) {
    PriceLadder prices(setup, workplace);
    double price = 0;
    // The price is the sum of the single levels: from level 3 with two levels, those of 4 and 5.
    for (int64_t step = 1; step <= std::min(levelsCount, LevelsLoopEnd); ++step)
        price += prices.At(SaturatingAdd(workplace.Level, step));
    return UpgradeFor(setup, workplace, levelsCount, price);
}

// Adds levels while the total still fits the money. With prices 10, 12 and 15 and 30 to spend, the
// totals are 10, 22 and 37, so the result is two levels for 22. The first level is included
// without a check, so with 5 to spend the result is still one level for 10, and the caller has to
// compare.
CalculatedUpgradeInfo CalcMaxUpgradeInfo(const WorkplaceSetup& setup, const Workplace& workplace, double money) {
    PriceLadder prices(setup, workplace);
    int64_t levelsCount = 1;
    double price = prices.At(SaturatingAdd(workplace.Level, 1));
    for (; levelsCount < LevelsLoopEnd; ++levelsCount) {
        const double withNext = price + prices.At(SaturatingAdd(workplace.Level, levelsCount + 1));
        if (withNext > money) break;
        price = withNext;
    }
    return UpgradeFor(setup, workplace, levelsCount, price);
}

void ApplyUpgradeInfo(const WorkplaceSetup& setup, const std::shared_ptr<Workplace>& workplace,
                      const CalculatedUpgradeInfo& info) {
    // The level must change before UpdateNextPrices, which counts from it. Applying the same info
    // twice would add every bonus twice.
    workplace->Level = SaturatingAdd(workplace->Level, info.LevelsCount);
    workplace->WorkersCount += info.WorkersCountBonus;
    workplace->Capacity += info.CapacityBonus;
    workplace->SpeedRate += info.SpeedRate;
    Context::DataHelper().Set(workplace);
    UpdateNextPrices(setup, *workplace);
}

void InitializeWorkplace(const WorkplaceSetup& setup, Workplace& workplace) {
    // The pointer form of the cast gives null for the other kinds, which are then never premium.
    const auto* floor = dynamic_cast<const Robbery*>(&workplace);
    const bool premium = floor && floor->PremiumTypeNumber > 0;
    // Counting from 0 takes in every milestone up to the level: a floor at level 50 has its own
    // worker and those of 10 and 50, three in all. A premium floor starts with one.
    workplace.WorkersCount = 1 + (premium ? 0 : WorkersBetween(workplace, 0, workplace.Level));
    workplace.Capacity = GetLevelCapacity(setup, workplace, workplace.Level);
    workplace.SpeedRate = GetLevelSpeedRate(&workplace, workplace.Level);
    UpdateNextPrices(setup, workplace);
}

} // namespace Vorsa::GameBalance
