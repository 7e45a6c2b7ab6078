/*
 * Picks the clock times out of the stored long values by their names and shifts them all by the
 * same amount. The table of name patterns is the only place that decides what counts as such a
 * time, so a new wait that should follow clock changes needs an entry there.
 */
#include "core/data/ClockStamps.h"

#include "core/data/DataStore.h"
#include "core/data/HashedData.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>

namespace Vorsa {
namespace {

/// A stored name that starts and ends so; the part between names a location, a kind of chest or a game.
struct StampName {
    std::string_view start;
    std::string_view end;
};

constexpr std::array Stamps{
    StampName{"roulette_last_rotation_time", ""},
    StampName{"chest_last_ads_time", ""},
    StampName{"AttemptController_miniGame_time_", ""},
    StampName{"", "_last_speed_up_time"},
    StampName{"", "_last_upgrade_discount_time"},
    StampName{"upgrade_ads_time", ""},
    StampName{"reward_bonus_delay_start_time", ""},
    StampName{"AdsDealer.AdsRechargeKey", ""},
    StampName{"DailySurpriseUtils_last_regular_surprise_time", ""},
    StampName{"DailySurpriseUtils_last_special_surprise_time", ""},
    StampName{"BossTutorialController_boss_prize_tutorial_date", ""},
};

} // namespace

bool ClockStamps::IsStamp(std::string_view name) {
    return std::ranges::any_of(Stamps, [name](const StampName& stamp) {
        // The length test keeps start and end from overlapping: with start "ab" and end "bc", the
        // name "abc" has 3 characters and needs 4.
        return name.size() >= stamp.start.size() + stamp.end.size() && name.starts_with(stamp.start) &&
               name.ends_with(stamp.end);
    });
}

void ClockStamps::MoveBack(DataStore& store, int64_t ticks) {
    for (const auto& row : store.Get<HashedLong>()) {
        if (!IsStamp(row->PrefName)) continue;
        // A 0 stays 0. With ticks of -200 a stamp of 1000 becomes 1200, and a result out of range
        // stops at the limit instead of wrapping.
        if (const int64_t stamp = store.GetLong(row->PrefName); stamp != 0)
            store.SetLong(row->PrefName, SaturatingSubtract(stamp, ticks));
    }
}

} // namespace Vorsa
