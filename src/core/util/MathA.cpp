/*
 * Supplies limits, random integers, decimal rounding and a curve for the game's rules. Rounding
 * goes through `Decimal`, so the digits decide and not the binary value.
 */
#include "core/util/MathA.h"

#include "core/text/Decimal.h"
#include "engine/scene/Random.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Vorsa::MathA {

namespace {

constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

int64_t ToInteger(const Decimal& number, bool upwards) {
    // The leading zero gives `from_chars` a digit for values below 1; without it they would fail
    // to parse and be taken for an overflow.
    const std::string whole = "0" + number.WholeDigits();
    int64_t size = 0;
    if (std::from_chars(whole.data(), whole.data() + whole.size(), size).ec != std::errc())
        return number.negative ? Lowest : Highest;
    // The size grows when direction and sign agree: 2.1 upwards is 3 and -2.1 downwards is -3, but
    // -2.1 upwards stays -2.
    if (upwards != number.negative && !number.FractionDigits().empty()) ++size;
    return number.negative ? -size : size;
}

} // namespace

int64_t Clamp(int64_t value, int64_t min, int64_t max) { return value < min ? min : std::min(value, max); }

double Clamp(double value, double min, double max) { return value < min ? min : std::min(value, max); }

int64_t Random(int64_t min, int64_t max) {
    if (max <= min) return min;
    // The generator gives fewer than 64 bits at a time.
    const auto half = [] { return static_cast<uint64_t>(Vorsa::Random::Value() * 0x1p32); };
    // Drawn in a statement of its own, which fixes the order of the two draws.
    const uint64_t high = half();
    const uint64_t draw = high << 32 | half();
    const auto start = static_cast<uint64_t>(min);
    // Unsigned arithmetic wraps, so even a range wider than the signed maximum works. From -5 to 5
    // the width is 10, and a remainder of 7 gives 2.
    return static_cast<int64_t>(start + draw % (static_cast<uint64_t>(max) - start));
}

int64_t Ceil(float value) { return ToInteger(Decimal(value, Decimal::FloatDigits), true); }

int64_t Floor(double value) { return ToInteger(Decimal(value, Decimal::DoubleDigits), false); }

double Min(std::span<const double> values) { return values.empty() ? 0 : std::ranges::min(values); }

glm::vec2 Bezier3(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Blends along both legs and then between the two points. Halfway through (0,0), (1,2), (2,0)
    // these are (0.5,1) and (1.5,1), and the result is (1,1).
    const glm::vec2 p = a + (b - a) * t;
    const glm::vec2 q = b + (c - b) * t;
    return p + (q - p) * t;
}

} // namespace Vorsa::MathA
