#pragma once

#include "economy/prizes/PrizeType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(OfferType, NONE, START_OFFER)

struct OfferReward {
    Vorsa::PrizeType PrizeType = PrizeType::NONE;
    int64_t Count = 0;
    bool ContainsDuration = false; ///< Money: the amount follows from `Duration` and the player's income.
    int Duration = 0;
};
BOOST_DESCRIBE_STRUCT(OfferReward, (), (PrizeType, Count, ContainsDuration, Duration))

struct OfferConfiguration {
    OfferType Type = OfferType::NONE;
    std::vector<OfferReward> Rewards;
};
BOOST_DESCRIBE_STRUCT(OfferConfiguration, (), (Type, Rewards))

/// What each offer hands out.
class OffersConfig {
public:
    static constexpr std::array Required{"_offers"};

    /// Throws `std::invalid_argument` for an offer that is not listed.
    const OfferConfiguration& Get(OfferType type) const;
    const std::vector<OfferConfiguration>& GetAll() const { return _offers; }

private:
    std::vector<OfferConfiguration> _offers;
    BOOST_DESCRIBE_CLASS(OffersConfig, (), (), (), (_offers))
};

} // namespace Vorsa
