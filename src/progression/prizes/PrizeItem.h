#pragma once

#include "economy/packs/PremPurchaseType.h"
#include "economy/prizes/PrizeType.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Vorsa {

/// One reward, as `PrizesView` shows and grants it. A count of 0 or less means none of that kind.
struct PrizeItem {
    static PrizeItem OfDiamonds(int64_t count);
    /// Empty for `ChestType::NONE`.
    static PrizeItem OfChests(ChestType type, int count = 1);

    /// Follows from the contents, and decides how the prize is shown.
    PrizeType GetType() const;
    int ChestsCount(ChestType type) const;
    bool HasChests() const { return BronzeChestsCount > 0 || GoldChestsCount > 0 || PlatinumChestsCount > 0; }

    int64_t DiamondsCount = 0;
    /// Money, as a multiple of the diamond price at the time of the grant.
    double MoneyCountMinutes = 0;
    /// Indices into the bonus catalogue; `BonusesCount` copies of each are granted.
    std::vector<int> BonusNumbers;
    int64_t BonusesCount = 0;
    /// Shortens the bonuses; 0 leaves them as the catalogue has them.
    int64_t DurationDivider = 0;
    /// Only shown: whoever builds the prize grants the pack.
    Vorsa::PremPurchaseType PremPurchaseType = PremPurchaseType::NONE;
    int BronzeChestsCount = 0;
    int GoldChestsCount = 0;
    int PlatinumChestsCount = 0;
    /// A piece of the sheet `Prizes` to show instead of the one that fits the contents.
    std::string Image;
};
BOOST_DESCRIBE_STRUCT(PrizeItem, (),
                      (DiamondsCount, MoneyCountMinutes, BonusNumbers, BonusesCount, DurationDivider, PremPurchaseType,
                       BronzeChestsCount, GoldChestsCount, PlatinumChestsCount, Image))

} // namespace Vorsa
