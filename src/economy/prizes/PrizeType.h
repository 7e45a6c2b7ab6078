#pragma once

#include "economy/prizes/ChestType.h"

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The kind of a reward. A `PrizeItem` is one of the first five; the others name the single rewards of an offer.
enum class PrizeType { NONE, DIAMONDS, BONUS, PREM, PACK, BONUS_SET, MONEY, BRONZE_CHEST, GOLD_CHEST, PLATINUM_CHEST };
BOOST_DESCRIBE_ENUM(PrizeType, NONE, DIAMONDS, BONUS, PREM, PACK, BONUS_SET, MONEY, BRONZE_CHEST, GOLD_CHEST,
                    PLATINUM_CHEST)

namespace PrizeTypeExtension {

/// Throws `std::invalid_argument` for a kind that is no chest.
ChestType ToChestType(PrizeType type);

} // namespace PrizeTypeExtension

} // namespace Vorsa
