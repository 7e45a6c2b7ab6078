#pragma once

#include <algorithm>
#include <cmath>

namespace Vorsa {

/// Where an amount ends up when it overflows: 0.99 of the largest double.
inline constexpr double MaxMoney = 1.7797162035136925e308;

/// An amount that is safe to subtract and to store: overflow is cut off, and what is not a number counts as nothing.
inline double FiniteMoney(double amount) { return std::isnan(amount) ? 0 : std::clamp(amount, -MaxMoney, MaxMoney); }

} // namespace Vorsa
