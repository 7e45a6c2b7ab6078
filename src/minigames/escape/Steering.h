#pragma once

#include "engine/math/Vec2.h"

namespace Vorsa {

/// The arithmetic of driving. A heading is in degrees: 0 is up, 90 left, 180 down, 270 right.
namespace Steering {

glm::vec2 Forward(float heading);
/// Straight up, and no direction at all, give 360.
float HeadingOf(glm::vec2 direction);
/// The shorter way round, from -180 to 180.
float Difference(float from, float to);
/// Goes that share, at most all, of the shorter way; the result lies from 0 to 360.
float TurnTowards(float heading, float target, float share);

} // namespace Steering

} // namespace Vorsa
