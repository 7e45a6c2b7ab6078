#pragma once

#include "economy/records/Bonus.h"
#include "engine/render/Picture.h"
#include "platform/Clock.h"

#include <array>

namespace Vorsa {

/// One entry of the bonus catalogue.
struct BonusData {
    int64_t DurationTics() const { return _durationSeconds * TicksPerSecond; }
    double WholeRatio() const { return static_cast<double>(SpeedRatio) * CapacityRatio; }

    BonusType Type = BonusType::None;
    int SpeedRatio = 1;
    int CapacityRatio = 1;
    int64_t _durationSeconds = 0;
    int64_t DiamondsPrice = 0;
    Picture BonusImage;
    bool CanBeRewarded = false; ///< Adverts earn it, `AdsCount` times between two cooldowns.
    int AdsCount = 0;
    int64_t AdsCooldownSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(BonusData, (),
                      (Type, SpeedRatio, CapacityRatio, _durationSeconds, DiamondsPrice, BonusImage, CanBeRewarded,
                       AdsCount, AdsCooldownSeconds))

struct BonusSetItem {
    int BonusNumber = 0;
    int Quantity = 0;
};
BOOST_DESCRIBE_STRUCT(BonusSetItem, (), (BonusNumber, Quantity))

/// A pack of bonuses of three kinds.
struct BonusSetData {
    BonusSetItem BonusSetItem1;
    BonusSetItem BonusSetItem2;
    BonusSetItem BonusSetItem3;
    Picture FullImage;
    int PriceInDiamonds = 0;
};
BOOST_DESCRIBE_STRUCT(BonusSetData, (), (BonusSetItem1, BonusSetItem2, BonusSetItem3, FullImage, PriceInDiamonds))

/// The bonus catalogue. A "bonus number", wherever it is stored, is an index into `BonusesData`.
struct BonusesSetup {
    static constexpr std::array Required{"BonusesData", "BonusesSetData"};

    /// A new bonus for each entry that adverts can earn.
    BonusList GetAllRewardedBonuses() const;
    /// The entry with the bonus's type and ratios, whatever its duration; or null.
    const BonusData* TryGetBonusView(const Bonus& bonus) const;
    /// The first entry of the type, or null.
    const BonusData* Find(BonusType type) const;
    bool Contains(BonusType type, int capacityRatio) const;

    std::vector<BonusData> BonusesData;
    std::vector<BonusSetData> BonusesSetData;
};
BOOST_DESCRIBE_STRUCT(BonusesSetup, (), (BonusesData, BonusesSetData))

} // namespace Vorsa
