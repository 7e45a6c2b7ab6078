/*
 * Holds the tuning shared by the drone, the controller that spawns it and the label that shows its
 * pay. The numbers and eases have defaults here, while the templates and sound names have none and
 * are listed in `Required`. Several values depend on one another, above all the durations, so a
 * change to one may cut another's effect short.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/content/Template.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <array>

namespace Vorsa {

/// How police drones come, fly, take a punch and pay. Times are seconds.
struct PoliceDronesSettings {
    // These strings must match the field names exactly; the compiler doesn't check them.
    static constexpr std::array Required{"DroneTemplate", "DroneUiMessage", "DronePunchSfxName",
                                         "DroneExplosionSfxName"};

    Template DroneTemplate;
    Template DroneUiMessage;
    float DronePunchSfxVolume = 0.25f;
    SoundName DronePunchSfxName;
    float DroneExplosionSfxVolume = 0.25f;
    SoundName DroneExplosionSfxName;

    float FirstDroneMinSpawnTimeSec = 35;
    float FirstDroneMaxSpawnTimeSec = 45;
    float OtherDronesMinSpawnTimeSec = 10;
    float OtherDronesMaxSpawnTimeSec = 20;
    int PoliceDronesMaxCount = 3;

    /// The pay, in seconds of the game's income, which counts as at least `MinIncomeSize`.
    float IncomePerSecMultiplierTap = 10;
    // Paid for the last tap in place of the tap's rate, so with three taps a drone brings 10 + 10
    // + 60 = 80 seconds of income.
    float IncomePerSecMultiplierKill = 60;
    int64_t MinIncomeSize = 10;
    int MoneyVfxTapBurstCount = 1;
    int MoneyVfxKillBurstCount = 6;

    float DroneMovingAdditiveTime = 0.5f;
    float DroneInitialSpeed = 5;
    float DroneDefaultSpeed = 1;
    Ease DroneDefaultEase = Ease::InOutQuart;
    float DroneAfkTime = 5;
    int DroneTapsToDestroy = 3;
    // Has to outlast the explosion's particles, because the whole node is switched off when it
    // ends.
    float DroneDestroyingDelay = 3;

    float DronePunchRotationAngle = 15;
    Ease DronePunchRotationEase = Ease::OutBack;
    // The knock takes this long once, but the tilt and the squash take it twice, there and back.
    // The next flight therefore starts at 0.5 s, while they still settle until 1 s.
    float DronePunchDuration = 0.5f;
    float DronePunchMovementOffset = -1;
    Ease DronePunchMovementEase = Ease::OutElastic;
    float DronePunchScale = 0.75f;
    Ease DronePunchScaleEase = Ease::OutElastic;

    float DroneBlinkingDuration = 0.5f;
    float DroneBlinkingAlpha = 0.3f;
    Ease DroneBlinkingEase = Ease::Linear;

    float MessagePunchScale = 1.5f;
    float MessagePunchDuration = 1;
    // The number of half swings: 5 gives three above the label's own size and two below, each
    // weaker than the last.
    int MessagePunchVibratio = 5;
    /// How far the label swings below its own size, as a part of the swing above it.
    float MessagePunchElasticity = 1;
    float MessageMoveVerticalOffset = 20;
    float MessageMoveDuration = 0.5f;
    Ease MessageMoveEase = Ease::OutQuad;
    // Counted from the label's start. The label is destroyed when the fade ends, here at 1 + 0.5 =
    // 1.5 s, so the punch and the rise should be over by then.
    float MessageColorFadingDelay = 1;
    float MessageColorFadingDuration = 0.5f;
    Ease MessageColorFadingEase = Ease::InQuad;
};
// A new field must be added to this list as well, or code that goes through the described members
// won't see it.
BOOST_DESCRIBE_STRUCT(PoliceDronesSettings, (),
                      (DroneTemplate, DroneUiMessage, DronePunchSfxVolume, DronePunchSfxName, DroneExplosionSfxVolume,
                       DroneExplosionSfxName, FirstDroneMinSpawnTimeSec, FirstDroneMaxSpawnTimeSec,
                       OtherDronesMinSpawnTimeSec, OtherDronesMaxSpawnTimeSec, PoliceDronesMaxCount,
                       IncomePerSecMultiplierTap, IncomePerSecMultiplierKill, MinIncomeSize, MoneyVfxTapBurstCount,
                       MoneyVfxKillBurstCount, DroneMovingAdditiveTime, DroneInitialSpeed, DroneDefaultSpeed,
                       DroneDefaultEase, DroneAfkTime, DroneTapsToDestroy, DroneDestroyingDelay,
                       DronePunchRotationAngle, DronePunchRotationEase, DronePunchDuration, DronePunchMovementOffset,
                       DronePunchMovementEase, DronePunchScale, DronePunchScaleEase, DroneBlinkingDuration,
                       DroneBlinkingAlpha, DroneBlinkingEase, MessagePunchScale, MessagePunchDuration,
                       MessagePunchVibratio, MessagePunchElasticity, MessageMoveVerticalOffset, MessageMoveDuration,
                       MessageMoveEase, MessageColorFadingDelay, MessageColorFadingDuration, MessageColorFadingEase))

} // namespace Vorsa
