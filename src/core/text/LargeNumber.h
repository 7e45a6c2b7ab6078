#pragma once

#include <string>

/// Money and counts as the player reads them.
namespace Vorsa::LargeNumber {

/// "999", "1.5k", "1.23m", on through b, t, q, aa to au and then pairs of these; "Inf" for an infinity.
std::string ToString(double value);

/// As `ToString`, but a figure below 10 either way keeps the decimals that tell it apart from its neighbours: "0.17",
/// "2.5", "0.004". For gains and rates, which are often that small.
std::string ToStringWithDecimals(double value);

/// "$999", "$1.5k"; an infinity is still "Inf".
std::string ToStringWithDollarChar(double value);

/// A field of a clock: "05", "10".
std::string NormalizedValue(int value);

} // namespace Vorsa::LargeNumber
