#pragma once

#include "core/scenes/LocationType.h"
#include "economy/setup/WorkplaceSetup.h"

namespace Vorsa {

struct Manager;
struct Workplace;

/// What one trip of a worker carries and how many seconds its steps take. The manager may always be null.
namespace WorkerUtils {

/// The load that a worker picks up.
double CalculateCapacity(const Workplace& workplace, const Manager* manager, int bonusCapacityRatio, double boostRate);
/// What that load is worth when it is dropped.
double CalculateFiniteCapacity(const Manager* manager, double load);

float CalculateTimeScale(const Workplace& workplace, const Manager* manager, float bonusSpeedRate, float speedRate,
                         float tapSpeedRate);
float CalculateDropGrabDuration(const Workplace& workplace, const WorkplaceSetup& setup, const Manager* manager,
                                float speedRatio, float speedRate);
float CalculateRobberyDuration(const Workplace& workplace, float setupRobberyDuration, const Manager* manager,
                               float bonusSpeedRatio, float speedRate);

/// -1 without points to visit.
float GetCollectorWorkCycleDuration(int pointsCount, float moveDuration, float timeScale, float dropGrabDuration);
float GetDeliveryWorkCycleDuration(float moveDuration, float timeScale, float dropGrabDuration);
/// One cycle as it plays on screen, where a premium floor's partner works while the robber walks.
float CalculateRobberyWorkCycleDuration(PremiumType premiumType, float moveDuration, float timeScale,
                                        float dropGrabDuration, float robberyDuration);
/// One cycle as the income estimate counts it.
float GetWorkCycleDuration(const Workplace& workplace, const WorkplaceSetup& setup, const Manager* manager,
                           LocationType location);

} // namespace WorkerUtils

} // namespace Vorsa
