/*
 * Gives access to the one TimeState of the run, which the frame loop keeps.
 */
#include "engine/scene/Time.h"

#include "engine/scene/PerRun.h"

#include <algorithm>

namespace Vorsa::Time {

float Delta() { return PerRun<TimeState>().delta; }
float RealDelta() { return PerRun<TimeState>().realDelta; }
double Now() { return PerRun<TimeState>().now; }
double RealNow() { return PerRun<TimeState>().realNow; }
int64_t Frame() { return PerRun<TimeState>().frame; }
// With 0.005 seconds left over and a step of 0.02 this gives 0.25; a longer backlog is capped at
// 1.
float FixedBlend() { return std::min(static_cast<float>(PerRun<TimeState>().unsteppedSeconds) / FixedStep, 1.0f); }
float Scale() { return PerRun<TimeState>().scale; }
// A negative scale becomes 0, so game time cannot run backwards.
void SetScale(float scale) { PerRun<TimeState>().scale = std::max(scale, 0.0f); }

} // namespace Vorsa::Time
