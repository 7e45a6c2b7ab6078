#pragma once

#include "progression/prizes/PrizeItem.h"

#include <array>

namespace Vorsa {

struct DailyPrizeItem : PrizeItem {
    /// The day of the seven-day strip that pays it, from 1.
    int Day = 0;
};
BOOST_DESCRIBE_STRUCT(DailyPrizeItem, (PrizeItem), (Day))

/// The prizes of the strip, in the order of the calendar's day views.
struct DailyPrizesSetup {
    static constexpr std::array Required{"PrizeItems"};

    std::vector<DailyPrizeItem> PrizeItems;
};
BOOST_DESCRIBE_STRUCT(DailyPrizesSetup, (), (PrizeItems))

} // namespace Vorsa
