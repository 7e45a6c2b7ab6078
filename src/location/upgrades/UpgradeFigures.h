#pragma once

#include <cstdint>

namespace Vorsa {

struct CalculatedUpgradeInfo;
struct Manager;
struct Workplace;
struct WorkplaceSetup;

/// What a workplace achieves, with its manager, its bonus and the global boost.
struct WorkplaceYield {
    /// As it would be after the upgrade; an empty one gives the present values. The record ends up unchanged.
    static WorkplaceYield After(const CalculatedUpgradeInfo& upgrade, Workplace& workplace, const WorkplaceSetup& setup,
                                const Manager* manager);

    double capacity = 0;
    float cycleSeconds = 0;
    double incomePerSecond = 0;
};

/// Where some more levels would take a workplace among its milestones.
struct MilestoneOutlook {
    static MilestoneOutlook Of(const Workplace& workplace, int64_t levelsCount);

    /// The milestones that those levels reach, and their diamonds together.
    int64_t reached = 0;
    int64_t diamonds = 0;
    /// Of the next milestone; both 0 after the last.
    int64_t nextLevel = 0;
    int64_t nextDiamonds = 0;
    /// The way from the last milestone to the next, from 0 to 1: now, and with those levels.
    float progress = 1;
    float nextProgress = 0;
};

} // namespace Vorsa
