/*
 * Keeps the run as two stored numbers, the time of the last prize and the count of prizes taken,
 * plus a mark for each extra reward. The day, the due prize and the waiting time are computed from
 * these and the UTC clock. UpdatePrizeTimes has to run before they are read, because it is what
 * ends a broken or finished run.
 */
#include "progression/daily/DailyPrizeUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "engine/math/Saturate.h"
#include "platform/Clock.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vorsa {
namespace {

constexpr char LastCollectTimeKey[] = "PrizeUtils_last_collect_time";
constexpr char DaysInRowKey[] = "PrizeUtils_days_in_row";

std::string ExtraRewardKey(DailyPrizeExtraRewardType type) { return "PrizeUtils_extra_prize" + EnumName(type); }

int64_t LastCollectTime() { return Context::DataHelper().GetLong(LastCollectTimeKey); }

void RestartRun(int64_t lastCollectTime) {
    Context::DataHelper().SetLong(LastCollectTimeKey, lastCollectTime);
    Context::DataHelper().SetLong(DaysInRowKey, 0);
}

} // namespace

void DailyPrizeUtils::UpdatePrizeTimes() {
    const int64_t now = UtcNow();
    const int64_t last = LastCollectTime();
    // After 35 prizes GetPrizeDay gives 36, which ends the run.
    if (last == 0 || GetDaysDistance(now, last) > 1 || GetPrizeDay() > MAX_DAYS) {
        // A time one day back makes the day distance exactly 1, which is what HasPrize asks for.
        RestartRun(now - TicksPerDay);
        ClearExtraRewards();
    } else if (now < last) {
        // With the current time stored the distance is 0, so nothing is due before the next UTC
        // midnight. The marks of the extra rewards stay as they are.
        RestartRun(now);
    }
}

bool DailyPrizeUtils::HasPrize() { return GetDaysDistance(UtcNow(), LastCollectTime()) == 1; }

int64_t DailyPrizeUtils::GetPrizeDay() { return SaturatingAdd(Context::DataHelper().GetLong(DaysInRowKey), 1); }

// For a prize taken at 20:00 and a clock at 23:00 this leaves 21 hours.
int64_t DailyPrizeUtils::GetTicksToNextPrize() { return SaturatingAdd(LastCollectTime(), TicksPerDay - UtcNow()); }

void DailyPrizeUtils::OnPrizeCollected() {
    Context::DataHelper().SetLong(LastCollectTimeKey, UtcNow());
    Context::DataHelper().AppendLong(DaysInRowKey, 1);
}

bool DailyPrizeUtils::IsExtraRewardCollected(DailyPrizeExtraRewardType type) {
    return Context::DataHelper().GetLong(ExtraRewardKey(type)) == 1;
}

void DailyPrizeUtils::SetExtraRewardCollected(DailyPrizeExtraRewardType type) {
    Context::DataHelper().SetLong(ExtraRewardKey(type), 1);
}

void DailyPrizeUtils::ClearExtraRewards() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<DailyPrizeExtraRewardType>>(
        [](auto reward) { Context::DataHelper().SetLong(ExtraRewardKey(reward.value), 0); });
}

int64_t DailyPrizeUtils::GetDaysDistance(int64_t ticks, int64_t sinceTicks) {
    // Each time is cut to whole days before the subtraction, so 23:59 and 00:01 of the next day
    // are 1 apart.
    return ticks / TicksPerDay - sinceTicks / TicksPerDay;
}

} // namespace Vorsa
