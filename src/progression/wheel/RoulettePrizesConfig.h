#pragma once

#include "economy/records/Bonus.h"
#include "engine/render/Picture.h"

#include <boost/describe/class.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(RoulettePrizeType, None, Bonus, Money)

/// One slot of the wheel.
struct RoulettePrize {
    RoulettePrizeType PrizeType = RoulettePrizeType::None;
    Picture _prizeSprite;
    Vorsa::BonusType BonusType = BonusType::None;
    /// How long the bonus lasts, or how many seconds of income the money is worth.
    int64_t TimeSeconds = 0;
    /// A weight; the weights need not add up to 1.
    float DropChance = 0;
};
BOOST_DESCRIBE_STRUCT(RoulettePrize, (), (PrizeType, _prizeSprite, BonusType, TimeSeconds, DropChance))

/// The slots, clockwise from the top.
struct RoulettePrizesConfig {
    static constexpr std::array Required{"RoulettePrizes"};

    static constexpr float SlotDegrees = 36;

    /// The slot on which a roll from 0 to 1 falls; none only when no slot has any weight.
    std::optional<size_t> SlotAt(float roll) const;

    std::vector<RoulettePrize> RoulettePrizes;
};
BOOST_DESCRIBE_STRUCT(RoulettePrizesConfig, (), (RoulettePrizes))

} // namespace Vorsa
