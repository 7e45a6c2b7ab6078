#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Vorsa {

/// The extra rewards of a run; each value is the day that earns it. The names are part of stored names.
enum class DailyPrizeExtraRewardType {
    REWARD_7D = 7,
    REWARD_14D = 14,
    REWARD_21D = 21,
    REWARD_28D = 28,
    REWARD_35D = 35
};
BOOST_DESCRIBE_ENUM(DailyPrizeExtraRewardType, REWARD_7D, REWARD_14D, REWARD_21D, REWARD_28D, REWARD_35D)

/// The run of daily prizes: one for each UTC day, for as long as the player misses none.
namespace DailyPrizeUtils {

inline constexpr int MAX_DAYS = 35;

/// Starts a new run, with its first prize due at once, after a missed day or the last one. After the clock went back
/// the new run begins tomorrow.
void UpdatePrizeTimes();
bool HasPrize();
/// The day of the run on which the next prize is paid, from 1.
int64_t GetPrizeDay();
/// Until a full day after the last prize; the next one may be due sooner.
int64_t GetTicksToNextPrize();
void OnPrizeCollected();

bool IsExtraRewardCollected(DailyPrizeExtraRewardType type);
void SetExtraRewardCollected(DailyPrizeExtraRewardType type);
void ClearExtraRewards();

/// How many UTC midnights lie between two times; negative when the first is the earlier.
int64_t GetDaysDistance(int64_t ticks, int64_t sinceTicks);

} // namespace DailyPrizeUtils

} // namespace Vorsa
