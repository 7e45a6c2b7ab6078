/*
 * Converts and calculates with integers so that results out of range stop at the nearest limit
 * instead of wrapping around.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Vorsa {

/// Truncates towards zero; what does not fit becomes the nearest value that does, and NaN becomes 0.
template <std::integral To> To SaturateCast(double value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // For int64_t the limit rounds up to 2^63 as a double, which no longer fits, so equality must
    // be caught before the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so b alone tells the direction.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

inline int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

inline int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor can be 0 after an overflow, so equal signs mean a product that is too large.
    return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
}

} // namespace Vorsa
