/*
 * Builds an unstarted bonus from a catalogue entry and works out when a running one ends.
 */
#include "economy/records/Bonus.h"

#include "economy/setup/BonusesSetup.h"
#include "engine/math/Saturate.h"

namespace Vorsa {

Bonus::Bonus(const BonusData& data)
    : SpeedRatio(static_cast<float>(data.SpeedRatio)), CapacityRatio(data.CapacityRatio), Duration(data.DurationTics()),
      CanBeRewarded(data.CanBeRewarded), AdsCount(data.AdsCount), AdsCooldownSeconds(data.AdsCooldownSeconds),
      Type(data.Type) {}

// Saturating keeps a huge duration from overflowing into a time in the past.
int64_t Bonus::EndTime() const { return SaturatingAdd(StartTime, Duration); }

} // namespace Vorsa
