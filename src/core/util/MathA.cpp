#include "core/util/MathA.h"

#include "core/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Vorsa::MathA {

namespace {

constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

int64_t ToInteger(const Decimal& number, bool upwards) {
    const std::string whole = "0" + number.WholeDigits();
    int64_t size = 0;
    if (std::from_chars(whole.data(), whole.data() + whole.size(), size).ec != std::errc())
        return number.negative ? Lowest : Highest;
    if (upwards != number.negative && !number.FractionDigits().empty())
        ++size;
    return number.negative ? -size : size;
}

} // namespace

int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return value < min ? min : std::min(value, max);
}

double Clamp(double value, double min, double max) {
    return value < min ? min : std::min(value, max);
}

int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Lowest : Highest) : sum;
}

int64_t Subtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? Highest : Lowest) : difference;
}

int64_t Ceil(float value) {
    return ToInteger(Decimal(value, Decimal::FloatDigits), true);
}

int64_t Floor(double value) {
    return ToInteger(Decimal(value, Decimal::DoubleDigits), false);
}

double Min(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

glm::vec2 Bezier3(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const glm::vec2 p = a + (b - a) * t;
    const glm::vec2 q = b + (c - b) * t;
    return p + (q - p) * t;
}

} // namespace Vorsa::MathA
