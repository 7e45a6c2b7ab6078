/*
 * Stores when each surprise was last collected and reports it as due again once a UTC midnight has
 * passed.
 */
#include "progression/daily/DailySurpriseUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/Now.h"
#include "progression/daily/DailyPrizeUtils.h"

namespace Vorsa {
namespace {

constexpr char RegularKey[] = "DailySurpriseUtils_last_regular_surprise_time";
constexpr char SpecialKey[] = "DailySurpriseUtils_last_special_surprise_time";

bool HasSurprise(std::string_view key) {
    // Missed days do not add up: after five days the distance is 5 and one surprise is due. If the
    // clock is set back to an earlier day, the distance is negative and nothing is due.
    return DailyPrizeUtils::GetDaysDistance(UtcNow(), Context::DataHelper().GetLong(key)) > 0;
}

} // namespace

bool DailySurpriseUtils::HasRegularSurprise() { return HasSurprise(RegularKey); }

bool DailySurpriseUtils::HasSpecialSurprise() { return HasSurprise(SpecialKey); }

void DailySurpriseUtils::OnRegularSurpriseCollected() { Context::DataHelper().SetLong(RegularKey, UtcNow()); }

void DailySurpriseUtils::OnSpecialSurpriseCollected() { Context::DataHelper().SetLong(SpecialKey, UtcNow()); }

} // namespace Vorsa
