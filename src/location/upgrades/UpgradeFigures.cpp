/*
 * Computes the figures for an upgrade without buying it. After puts the upgrade on the shared
 * record, lets the worker formulas run and takes it off again, while Of only reads the record and
 * the milestone list. Both count from the workplace's present values, so they have to be asked
 * before new levels are added.
 */
#include "location/upgrades/UpgradeFigures.h"

#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/SpecialUpgradesContainer.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/WorkerUtils.h"
#include "engine/math/Saturate.h"

#include <algorithm>

namespace Vorsa {

WorkplaceYield WorkplaceYield::After(const CalculatedUpgradeInfo& upgrade, Workplace& workplace,
                                     const WorkplaceSetup& setup, const Manager* manager) {
    const auto bonus = VorsaContext::DataHelper().GetBonus(workplace);
    const double boost = GlobalCapacityBoostController::currentBoostRate();

    // The formulas read the record, so it takes on the upgrade for a moment.
    const float speedRate = std::exchange(workplace.SpeedRate, workplace.SpeedRate + upgrade.SpeedRate);
    const double capacity = std::exchange(workplace.Capacity, workplace.Capacity + upgrade.CapacityBonus);
    WorkplaceYield yield;
    yield.cycleSeconds =
        std::max(WorkerUtils::GetWorkCycleDuration(workplace, setup, manager, workplace.LocationType), 0.0f);
    yield.capacity = WorkerUtils::CalculateFiniteCapacity(
        manager, WorkerUtils::CalculateCapacity(workplace, manager, bonus ? bonus->CapacityRatio : 1, boost));
    // Saved values are put back rather than the bonus subtracted, since floating-point sums need
    // not return to the exact start.
    workplace.SpeedRate = speedRate;
    workplace.Capacity = capacity;

    // A cycle of zero seconds leaves the income at 0 instead of dividing by it.
    if (yield.cycleSeconds > 0) yield.incomePerSecond = yield.capacity / yield.cycleSeconds;
    return yield;
}

MilestoneOutlook MilestoneOutlook::Of(const Workplace& workplace, int64_t levelsCount) {
    MilestoneOutlook outlook;
    const int64_t target = SaturatingAdd(workplace.Level, levelsCount);
    for (const SpecialUpgrade& milestone :
         SpecialUpgradesContainer::Get(workplace, SaturatingAdd(workplace.Level, 1), target)) {
        ++outlook.reached;
        outlook.diamonds += milestone.DiamondsCountBonus;
    }
    const auto next = SpecialUpgradesContainer::GetNext(workplace);
    if (!next) return outlook;
    outlook.nextLevel = next->Level;
    outlook.nextDiamonds = next->DiamondsCountBonus;

    const auto previous = SpecialUpgradesContainer::GetPrevWithDiamonds(workplace);
    const int64_t start = previous ? previous->Level : 0;
    const int64_t span = std::max<int64_t>(next->Level - start, 1);
    // With start 10, next 25 and level 20, 8 more levels give (28 - 10) % 15 = 3, so the bar wraps
    // round to 0.2.
    const int64_t part = (target - start) % span;
    outlook.progress = static_cast<float>(workplace.Level - start) / static_cast<float>(span);
    // A remainder of 0 is a full bar if levels were added, as from 20 to 25 above, but an empty
    // one if none were.
    outlook.nextProgress = part == 0 && levelsCount >= 1 ? 1 : static_cast<float>(part) / static_cast<float>(span);
    return outlook;
}

} // namespace Vorsa
