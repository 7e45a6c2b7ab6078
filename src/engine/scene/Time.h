#pragma once

#include <cstdint>

namespace Vorsa {

/// What the frame loop keeps about time. Game code reads it through `Time`.
struct TimeState {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unsteppedSeconds = 0;
    int64_t frame = 0;
};

/// Frame time, in seconds. Game time is real time multiplied by the scale; neither runs while minimised.
/// Dates and absences come from the platform's clock instead.
namespace Time {

inline constexpr float FixedStep = 0.02f;

/// Game time since the last frame; inside a fixed step and its contacts, `FixedStep`.
float Delta();
float RealDelta();
/// Game time since the launch.
double Now();
double RealNow();
int64_t Frame();
/// How far this frame lies between the last fixed step (0) and the next (1).
float FixedBlend();

float Scale();
void SetScale(float scale);

} // namespace Time
} // namespace Vorsa
