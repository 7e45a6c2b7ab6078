/*
 * Maps the chest prizes to their chest kinds and throws for the rest, so callers must sort out
 * other prizes first.
 */
#include "economy/prizes/PrizeType.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Vorsa {

ChestType PrizeTypeExtension::ToChestType(PrizeType type) {
    switch (type) {
    case PrizeType::BRONZE_CHEST: return ChestType::BRONZE;
    case PrizeType::GOLD_CHEST: return ChestType::GOLD;
    case PrizeType::PLATINUM_CHEST: return ChestType::PLATINUM;
    default:
        // The "?" stands in for a value without a name.
        throw std::invalid_argument(
            fmt::format("Can not convert prizeType:[{}] to chestType!", boost::describe::enum_to_string(type, "?")));
    }
}

} // namespace Vorsa
