#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

/// Numeric functions that the game's rules share.
namespace Vorsa::MathA {

/// Unlike `std::clamp`, these accept crossed bounds: `min` wins. NaN stays NaN.
int64_t Clamp(int64_t value, int64_t min, int64_t max);
double Clamp(double value, double min, double max);

/// From `min` up to but excluding `max`; `min`, without a draw, when the range is empty.
int64_t Random(int64_t min, int64_t max);

/// These round the value as it reads in decimal, so one that is a hair off an integer lands on it:
/// `Floor(2.9999999999999996)` is 3 and `Ceil(1.0000001f)` is 1. They saturate, and NaN gives 0.
int64_t Ceil(float value);
int64_t Floor(double value);

/// The smallest value; 0 when there is none.
double Min(std::span<const double> values);

/// The point at `t` (kept within 0 to 1) of the quadratic curve from `a` to `c` that bends towards `b`.
glm::vec2 Bezier3(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t);

} // namespace Vorsa::MathA
