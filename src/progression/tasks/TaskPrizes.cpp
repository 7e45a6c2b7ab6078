/*
 * Decides what a task pays and later reads that prize back. `SetupTaskPrize` looks up a `Reward`
 * by time span, type and target, and writes it into the task's own fields, so a bonus drawn at
 * random stays the same each time it is shown. `Of` turns those fields into a `PrizeItem`. The two
 * must agree on the fields, so a new kind of reward needs a branch in both.
 */
#include "progression/tasks/TaskPrizes.h"

#include "core/util/MathA.h"
#include "economy/prizes/ChestType.h"
#include "economy/records/Task.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Random.h"
#include "progression/chests/ChestsSetup.h"
#include "progression/tasks/TaskSetup.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Vorsa {
namespace {

using enum TaskType;

// Applied in `Of` and not when the prize is written, so tasks hold the unscaled amount and a new
// factor also reaches those already stored. An amount of 0.4 is paid as 2.
constexpr double MoneyFactor = 5;
constexpr double SmallBonusMaxRatio = 6;
// Ratios are floating-point, so they are matched loosely: 24.95 passes for 25, but 25.2 does not.
constexpr double RatioTolerance = 0.1;
constexpr int MostForTime = 5;

// One entry of the reward tables. `ratio` is read only for `BonusOfRatio` and `chest` only for
// `Chest`; a default one pays nothing.
struct Reward {
    enum class Kind { Nothing, Diamonds, Money, Chest, SmallBonus, FirstBonus, BonusOfRatio };

    Kind kind = Kind::Nothing;
    double amount = 0;
    double ratio = 0;
    ChestType chest = ChestType::NONE;
};

constexpr Reward Diamonds(double count) { return {Reward::Kind::Diamonds, count}; }
constexpr Reward Cash(double diamondPrices) { return {Reward::Kind::Money, diamondPrices}; }
constexpr Reward SmallBonuses(double count) { return {Reward::Kind::SmallBonus, count}; }
constexpr Reward FirstBonuses(double count) { return {Reward::Kind::FirstBonus, count}; }
constexpr Reward BonusTimes(double ratio, double count = 1) { return {Reward::Kind::BonusOfRatio, count, ratio}; }
constexpr Reward Bronze{Reward::Kind::Chest, 1, 0, ChestType::BRONZE};
constexpr Reward Gold{Reward::Kind::Chest, 1, 0, ChestType::GOLD};
constexpr Reward Platinum{Reward::Kind::Chest, 1, 0, ChestType::PLATINUM};

// `upTo` is the highest target that still earns the reward, itself included.
struct Rung {
    double upTo;
    Reward reward;
};

/// The reward of the first rung that the target does not exceed.
Reward Ladder(double target, std::initializer_list<Rung> rungs) {
    // Rungs must be listed in rising order, since the first match wins. With limits of 10, 20 and
    // 50, a target of 10 takes the first rung, 11 the second, and 51 falls off the end and earns
    // nothing.
    const auto* rung = std::ranges::find_if(rungs, [target](const Rung& r) { return target <= r.upTo; });
    return rung == rungs.end() ? Reward{} : rung->reward;
}

// Caps from above only: 7 becomes 5, but 0 stays 0, which `Of` treats as no prize.
double AtMostFive(int64_t count) { return static_cast<double>(std::min<int64_t>(count, MostForTime)); }

Reward DailyReward(TaskType type, double target) {
    switch (type) {
    case COMPLETE_HUNTS: return Diamonds(target);
    case BUY_ROBBERY: return Cash(0.4);
    case BONUS_USES: return SmallBonuses(1);
    case UP_ROBBERS_COUNT: return Diamonds(2);
    case BUY_UPGRADES: return Ladder(target, {{10, Cash(0.05)}, {20, Cash(0.1)}, {50, Cash(0.2)}, {100, Cash(0.25)}});
    case BUY_BONUSES: return SmallBonuses(target);
    case EARN_DIAMONDS: return Diamonds(target / 5);
    // One diamond to begin with and one more for each full three hours: 21600 seconds give 3, and
    // from 43200 on the cap of 5 holds.
    case TAKE_PASSIVE_FOR_TIME: return Diamonds(AtMostFive(MathA::Floor(target / 10800) + 1));
    // One bonus for each full ten minutes, so 1800 seconds give 3.
    case TAKE_ACTIVE_FOR_TIME: return SmallBonuses(AtMostFive(MathA::Floor(target / 600)));
    case BUY_MANAGER: return Cash(target / 100);
    default: return {};
    }
}

Reward WeeklyReward(TaskType type, double target) {
    switch (type) {
    // A fixed 3 plus a fifth of the target: 20 hunts pay 7.
    case COMPLETE_HUNTS: return Diamonds(target / 5 + 3);
    case BUY_ROBBERY: return Cash(target / 10);
    case BONUS_USES: return Ladder(target, {{10, FirstBonuses(1)}, {50, FirstBonuses(2)}, {100, FirstBonuses(3)}});
    case UP_ROBBERS_COUNT: return Diamonds(5);
    case BUY_UPGRADES:
        return Ladder(target,
                      {{50, Cash(0.2)}, {100, Cash(0.25)}, {200, Cash(0.3)}, {500, Cash(0.4)}, {1000, Cash(0.5)}});
    // The target sets the number of bonuses and not their strength: 30 pays three bonuses of ratio
    // 25.
    case BUY_BONUSES: return BonusTimes(25, target / 10);
    case EARN_DIAMONDS:
        return Ladder(target, {{25, Cash(0.2)}, {50, Cash(0.4)}, {75, Cash(0.6)}, {100, Cash(0.8)}, {150, Cash(1)}});
    case TAKE_PASSIVE_FOR_TIME: return Diamonds(AtMostFive(MathA::Floor(target / 86400)));
    // Counts half hours beyond the first 90 minutes: 120 minutes give 1 and 150 give 2. Below 120
    // there is nothing, and from 240 on the cap of 5 holds.
    case TAKE_ACTIVE_FOR_TIME: return SmallBonuses(AtMostFive((MathA::Floor(target / 60) - 90) / 30));
    case BUY_MANAGER:
        return Ladder(target, {{5, Cash(0.02)}, {7, Cash(0.03)}, {10, Cash(0.04)}, {15, Cash(0.05)}, {20, Cash(0.06)}});
    case COMPLETE_ALL_DAILY_TASKS: return Gold;
    default: return {};
    }
}

Reward EternalReward(TaskType type, double target) {
    switch (type) {
    case COMPLETE_HUNTS: return Ladder(target, {{50, Bronze}, {100, Gold}});
    case BONUS_USES: return Ladder(target, {{250, Diamonds(5)}, {500, Bronze}, {1000, Platinum}});
    case BUY_BONUSES: return Ladder(target, {{200, Diamonds(10)}, {500, Bronze}, {1000, Gold}});
    case TAKE_ACTIVE_FOR_TIME: return SmallBonuses(1);
    case COMPLETE_ALL_DAILY_TASKS: return Ladder(target, {{10, Diamonds(1)}, {50, Diamonds(5)}, {100, Gold}});
    case COMPLETE_ALL_WEEKLY_TASKS: return Ladder(target, {{1, Diamonds(10)}, {3, Bronze}, {5, Gold}});
    case REACH_CITY_ROBBERIES_COUNT:
    case REACH_VILLAGE_ROBBERIES_COUNT:
    case REACH_BANK_ROBBERIES_COUNT:
    // With this single rung, a target above 20 pays nothing.
    case REACH_DESERT_ROBBERIES_COUNT: return Ladder(target, {{20, BonusTimes(50)}});
    case BUY_VILLAGE_LOCATION:
    case BUY_BANK_LOCATION: return BonusTimes(25);
    case BUY_DESERT_LOCATION: return BonusTimes(50);
    // A target between two limits takes the higher rung, so 1e15 earns the bronze chest listed at
    // 1e18.
    case EARN_MONEY:
        return Ladder(target, {{1e6, Diamonds(5)},
                               {1e9, Diamonds(10)},
                               {1e12, Diamonds(15)},
                               {1e18, Bronze},
                               {1e21, Gold},
                               {1e24, Platinum}});
    case PEOPLE_COUNT:
        return Ladder(
            target,
            {{10, Diamonds(5)}, {50, BonusTimes(10)}, {100, BonusTimes(25)}, {250, BonusTimes(50)}, {500, Platinum}});
    case OPEN_CHESTS: return Ladder(target, {{5, Diamonds(10)}, {10, BonusTimes(6)}, {100, BonusTimes(50)}});
    case REACH_LVL: return Ladder(target, {{100, Diamonds(10)}, {200, Bronze}});
    case GET_DAILY_PRIZES: return Ladder(target, {{7, BonusTimes(25)}, {28, Diamonds(100)}});
    case WATCH_ALL_COMICSES: return Diamonds(10);
    case USE_X50_BONUS:
    case VISIT_FB:
    case VISIT_VK:
    case VISIT_YOUTUBE:
    case VISIT_INST: return Diamonds(5);
    default: return {};
    }
}

Reward RewardOf(const TaskSetup& row) {
    switch (row.TimeSpan) {
    case TaskTimeSpan::DAY: return DailyReward(row.Type, row.CompleteValue);
    case TaskTimeSpan::WEEK: return WeeklyReward(row.Type, row.CompleteValue);
    case TaskTimeSpan::ETERNAL: return EternalReward(row.Type, row.CompleteValue);
    default: return {};
    }
}

// Returns an index into `BonusesData`, or nothing if no bonus fits. A small bonus is drawn at
// random from those with a whole ratio of at most 6, while a bonus of a given ratio is the first
// in the catalogue that matches.
std::optional<int> ChooseBonus(const Reward& reward, const BonusesSetup& bonuses) {
    if (reward.kind == Reward::Kind::FirstBonus) return 0;
    const bool anySmall = reward.kind == Reward::Kind::SmallBonus;
    std::vector<int> numbers;
    for (size_t i = 0; i < bonuses.BonusesData.size(); ++i) {
        const double ratio = bonuses.BonusesData[i].WholeRatio();
        if (anySmall ? ratio <= SmallBonusMaxRatio : std::abs(ratio - reward.ratio) < RatioTolerance)
            numbers.push_back(static_cast<int>(i));
    }
    if (numbers.empty()) return std::nullopt;
    return anySmall ? Random::Pick(numbers) : numbers.front();
}

} // namespace

void TaskPrizes::SetupTaskPrize(Task& task, const TaskSetup& row, const BonusesSetup& bonuses) {
    const Reward reward = RewardOf(row);
    // Money does not use this whole number, as amounts such as 0.05 would be lost in it.
    const int count = SaturateCast<int>(reward.amount);
    switch (reward.kind) {
    case Reward::Kind::Nothing: break;
    case Reward::Kind::Diamonds: task.DiamondsCount = count; break;
    case Reward::Kind::Money: task.MoneyCountMinutes = reward.amount; break;
    case Reward::Kind::Chest:
        task.ChestType = reward.chest;
        task.ChestCount = count;
        break;
    // The three bonus kinds share this branch. When no bonus fits, the task's bonus fields are
    // left untouched.
    default:
        if (const auto number = ChooseBonus(reward, bonuses)) {
            task.BonusNumber = *number;
            task.BonusCount = count;
        }
    }
}

// Returns a single kind of prize, the first with an amount above zero in the order of these
// checks. If there is none, the prize comes back unfilled.
PrizeItem TaskPrizes::Of(const Task& task) {
    PrizeItem prize;
    if (task.DiamondsCount > 0) {
        prize.DiamondsCount = task.DiamondsCount;
    } else if (task.MoneyCountMinutes > 0) {
        prize.MoneyCountMinutes = task.MoneyCountMinutes * MoneyFactor;
    } else if (task.BonusCount > 0) {
        // The check is on the count because number 0 is a valid bonus, the first in the catalogue.
        prize.BonusNumbers = {task.BonusNumber};
        prize.BonusesCount = task.BonusCount;
    } else if (task.ChestCount > 0) {
        prize = PrizeItem::OfChests(task.ChestType, task.ChestCount);
    }
    return prize;
}

} // namespace Vorsa
