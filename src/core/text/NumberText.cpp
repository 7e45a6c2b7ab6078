/*
 * Writes numbers by first turning them into a `Decimal` and then laying out its digits. The stored
 * form has a fixed point character and goes straight to the general layout. The player's form
 * reads its pattern into a `Picture`, rounds to the most decimals that allows, and pads, groups
 * and joins the parts.
 */
#include "core/text/NumberText.h"

#include "core/text/Decimal.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Vorsa::NumberText {

namespace {

constexpr int SmallestPlainExponent = -5;

std::string General(double value, int significantDigits, char point) {
    const Decimal number(value, significantDigits);
    if (number.digits.empty()) return "0";

    // With 15 digits 1E+14 is still written out and 1E+15 is not; at the small end 0.00001 is
    // plain and the next power down becomes "1E-06".
    const bool plain = number.exponent >= SmallestPlainExponent && number.exponent < significantDigits;
    const std::string whole = plain ? number.WholeDigits() : number.digits.substr(0, 1);
    const std::string fraction = plain ? number.FractionDigits() : number.digits.substr(1);

    std::string text = number.negative ? "-" : "";
    text += whole.empty() ? "0" : whole;
    if (!fraction.empty()) (text += point) += fraction;
    // The width of 3 includes the sign, so the exponent has at least two digits: "E-07".
    if (!plain) text += fmt::format("E{:+03}", number.exponent);
    return text;
}

/// What a pattern asks for.
struct Picture {
    std::string_view before{};
    std::string_view after{};
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

size_t Count(std::string_view text, char character) { return static_cast<size_t>(std::ranges::count(text, character)); }

Picture ReadPicture(std::string_view pattern) {
    const size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
    // The picture is the first unbroken run of these characters; whatever follows is literal text.
    // "$0.##" splits into "$", whole "0" and fraction ".##", hence one whole digit at least and
    // two decimals at most.
    const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view places = pattern.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(whole.size());
    return {.before = pattern.substr(0, first),
            .after = pattern.substr(end),
            .leastWholeDigits = Count(whole, '0'),
            .leastDecimals = Count(fraction, '0'),
            .mostDecimals = Count(fraction, '0') + Count(fraction, '#'),
            .grouped = Count(whole, ',') > 0,
            .percent = Count(pattern, '%') > 0};
}

Picture ReadPattern(std::string_view pattern) {
    // A letter with at most one digit after it; anything longer is read as a picture.
    const bool lettered = pattern.find_first_of("FNPD") == 0 &&
                          (pattern.size() == 1 || (pattern.size() == 2 && pattern[1] >= '0' && pattern[1] <= '9'));
    if (!lettered) return ReadPicture(pattern);

    const char letter = pattern[0];
    // Without a digit, D pads to one place and the others show two decimals.
    const size_t count = pattern.size() == 2 ? static_cast<size_t>(pattern[1] - '0') : letter == 'D' ? 1 : 2;
    if (letter == 'D') return {.leastWholeDigits = std::max<size_t>(count, 1)};
    return {.after = letter == 'P' ? "%" : "",
            .leastDecimals = count,
            .mostDecimals = count,
            .grouped = letter != 'F',
            .percent = letter == 'P'};
}

void GroupThousands(std::string& digits, char separator) {
    // Works from the right, so an insertion does not shift the places still to come: "1234567"
    // gets separators at 4 and then at 1. Three digits or fewer get none.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, separator);
}

} // namespace

std::string Stored(double value) { return General(value, Decimal::DoubleDigits, '.'); }

// Limited before it widens to double, since `Decimal` would turn an infinite float into the
// largest double.
std::string Stored(float value) { return General(std::clamp(value, -FLT_MAX, FLT_MAX), Decimal::FloatDigits, '.'); }

std::string Format(double value, std::string_view pattern) {
    const char point = Platform::DecimalSeparator();
    if (pattern.empty()) return General(value, Decimal::DoubleDigits, point);

    const Picture picture = ReadPattern(pattern);
    // Scaling comes before rounding, so 0.256 with "P0" is 25.6 and then "26%".
    Decimal number(picture.percent ? value * 100 : value, Decimal::DoubleDigits);
    number.Round(static_cast<int>(picture.mostDecimals));

    // A number below 1 has no whole digits: 0.5 reads "0.5" with "0.##" but ".5" with "#.##".
    std::string whole = fmt::format("{:0>{}}", number.WholeDigits(), picture.leastWholeDigits);
    // Groups with a comma unless that is already the decimal separator.
    if (picture.grouped) GroupThousands(whole, point == ',' ? '.' : ',');
    const std::string fraction = fmt::format("{:0<{}}", number.FractionDigits(), picture.leastDecimals);
    // The sign precedes the literal text, so -5 with "$0" is "-$5". The point is left out when no
    // decimals follow.
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", picture.before, whole,
                       std::string_view(&point, fraction.empty() ? 0 : 1), fraction, picture.after);
}

} // namespace Vorsa::NumberText
