#pragma once

#include <string>

namespace Vorsa {

/// A finite number as decimal digits, so that it can be rounded the way it reads rather than the way it is held.
struct Decimal {
    static constexpr int FloatDigits = 7;
    static constexpr int DoubleDigits = 15;

    /// Rounds to that many significant digits. An infinity becomes the largest double, and NaN zero.
    Decimal(double value, int significantDigits);

    /// Keeps that many decimals; halves go away from zero.
    void Round(int decimals);

    /// The digits before the point, none for a number below 1.
    std::string WholeDigits() const;
    /// The digits after the point, without trailing zeros.
    std::string FractionDigits() const;

    bool negative = false; ///< Never for zero.
    std::string digits;    ///< Without leading or trailing zeros; empty for zero.
    int exponent = 0;      ///< The power of ten of the first digit.
};

} // namespace Vorsa
