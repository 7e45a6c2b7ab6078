#pragma once

#include "core/data/Record.h"
#include "core/scenes/LocationType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorsa {

struct BonusData;

BOOST_DEFINE_ENUM_CLASS(BonusType, None, Bonus2, Bonus3, Bonus4, Bonus5, Bonus10, Bonus20, Bonus50, Bonus100, Bonus2000)

/// A timed multiplier of the workers' speed and load: in the inventory, or running in one location.
struct Bonus : Record {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Bonuses.Bonus";
    static constexpr char PrimaryKey[] = "Id";

    Bonus() = default;
    /// An unstarted bonus as the catalogue describes it.
    explicit Bonus(const BonusData& data);

    int64_t EndTime() const;

    int Id = 0;
    float SpeedRatio = 0;
    int CapacityRatio = 0;
    int64_t Duration = 0;  ///< Ticks.
    int64_t StartTime = 0; ///< UTC ticks; 0 in the inventory.
    Vorsa::LocationType LocationType = LocationType::None;
    bool CanBeRewarded = false;
    int AdsCount = 0;
    int64_t AdsCooldownSeconds = 0;
    BonusType Type = BonusType::None;
    bool IsRewarded = false; ///< Starting it costs an advert.
};
BOOST_DESCRIBE_STRUCT(Bonus, (Record),
                      (Id, SpeedRatio, CapacityRatio, Duration, StartTime, LocationType, CanBeRewarded, AdsCount,
                       AdsCooldownSeconds, Type, IsRewarded))

using BonusList = std::vector<std::shared_ptr<Bonus>>;

} // namespace Vorsa
