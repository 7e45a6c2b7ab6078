/*
 * Works with headings in degrees, anticlockwise from straight up, so 90 is left.
 */
#include "minigames/escape/Steering.h"

#include <algorithm>
#include <cmath>

namespace Vorsa {
namespace {

// Brings an angle into 0 to 360: -30 becomes 330.
float Wrapped(float degrees) { return degrees - std::floor(degrees / 360) * 360; }

} // namespace

glm::vec2 Steering::Forward(float heading) {
    return {-std::sin(glm::radians(heading)), std::cos(glm::radians(heading))};
}

float Steering::HeadingOf(glm::vec2 direction) {
    // Straight up or down would divide by zero below.
    if (direction.x == 0) return direction.y >= 0 ? 360 : 180;
    return glm::degrees(std::atan(direction.y / direction.x)) + (direction.x > 0 ? 270.0f : 90.0f);
}

float Steering::Difference(float from, float to) {
    // The shorter way round: from 350 to 10 is 20, not -340.
    const float difference = Wrapped(to - from);
    return difference > 180 ? difference - 360 : difference;
}

float Steering::TurnTowards(float heading, float target, float share) {
    return Wrapped(heading + Difference(heading, target) * std::clamp(share, 0.0f, 1.0f));
}

} // namespace Vorsa
