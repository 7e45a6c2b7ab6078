#pragma once

#include <string>

/// Money and counts as the player reads them.
namespace Vorsa::LargeNumber {

/// "999", "1.5k", "1.23m", on through b, t, q, aa to au and then pairs of these; "Inf" for an infinity.
std::string ToString(double value);

/// "$999", "$1.5k"; an infinity is still "Inf".
std::string ToStringWithDollarChar(double value);

/// A field of a clock: "05", "10".
std::string NormalizedValue(int value);

} // namespace Vorsa::LargeNumber
