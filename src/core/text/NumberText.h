#pragma once

#include <string>
#include <string_view>

/// Numbers as texts.
namespace Vorsa::NumberText {

/// The form in which numbers are saved and hashed, whatever the locale: "0.3", "1E+20", "1.5E-07".
/// A double keeps 15 significant digits and a float 7; an infinity is written as the largest finite value.
std::string Stored(double value);
std::string Stored(float value);

/// A number for the player, with the device's decimal separator. Halves round away from zero.
///
/// The pattern is a picture of `0` (a digit), `#` (a digit if needed), `.`, `,` (group thousands) and `%`, with any
/// text around it, such as "00" or "$0.##"; or one of "F2" (fixed), "N0" (grouped), "P0" (per cent), "D3" (padded).
/// The empty pattern gives all significant digits.
std::string Format(double value, std::string_view pattern = {});

} // namespace Vorsa::NumberText
