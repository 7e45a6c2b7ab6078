#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vorsa {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Four parabolas, each a quarter as high as the one before; the first is the half that reaches 1.
float InBounce(float t) {
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - x * x;
    if (x < 2) return 0.25f - (x - 1.5f) * (x - 1.5f);
    if (x < 2.5f) return 0.0625f - (x - 2.25f) * (x - 2.25f);
    return 0.015625f - (x - 2.625f) * (x - 2.625f);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    InBounce};

} // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = InCurves.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Vorsa
