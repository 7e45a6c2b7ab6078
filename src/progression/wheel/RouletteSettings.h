#pragma once

#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>

namespace Vorsa {

/// The timings of the prize wheel, of the helicopter that brings it and of the bonus helicopter.
struct RouletteSettings {
    /// The text of the bonus helicopter names the multiplier, which is not the one that the code would fall back on.
    static constexpr std::array Required{"HelicopterBonusCapacityMult"};

    float RouletteHelicopterMinEmergeTimeSec = 15;
    float RouletteHelicopterMaxEmergeTimeSec = 25;
    float RouletteHelicopterFlightDurationSec = 7;

    float BonusHelicopterIntitalEmergenceDelaySec = 45;
    float BonusHelicopterAfterIteractionEmergenceDelaySec = 180;
    float BonusHelicopterStartMovingDurationSec = 30;
    float BonusHelicopterEndMovingDurationSec = 4;
    int64_t HelicopterBonusDurationSec = 60;
    double HelicopterBonusCapacityMult = 50;

    float RouletteRotationDuration = 5;
    Ease RouletteRotationEase = Ease::OutQuart;
    /// Counted from the end of the last spin.
    int RouletteAttemptsCooldownSeconds = 28800;
};
BOOST_DESCRIBE_STRUCT(RouletteSettings, (),
                      (RouletteHelicopterMinEmergeTimeSec, RouletteHelicopterMaxEmergeTimeSec,
                       RouletteHelicopterFlightDurationSec, BonusHelicopterIntitalEmergenceDelaySec,
                       BonusHelicopterAfterIteractionEmergenceDelaySec, BonusHelicopterStartMovingDurationSec,
                       BonusHelicopterEndMovingDurationSec, HelicopterBonusDurationSec, HelicopterBonusCapacityMult,
                       RouletteRotationDuration, RouletteRotationEase, RouletteAttemptsCooldownSeconds))

} // namespace Vorsa
