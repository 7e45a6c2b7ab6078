/*
 * Shortens a large figure by dividing it by the highest power of 1000 it reaches and adding that
 * power's letters. The variants for decimals and for the dollar sign hand the large figures to the
 * same function.
 */
#include "core/text/LargeNumber.h"

#include "core/text/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vorsa::LargeNumber {

namespace {

constexpr std::array NUMBER_LETTERS{"k",  "m",  "b",  "t",  "q",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah",
                                    "ai", "aj", "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au"};

/// 1000, 1000 squared, and so on as far as a double reaches.
const auto& PowersOfThousand() {
    static const auto powers = [] {
        // The last entry is 1e306; one more would overflow to infinity.
        std::array<double, 102> table{};
        for (size_t i = 0; i < table.size(); ++i) table[i] = std::pow(1000.0, static_cast<double>(i + 1));
        return table;
    }();
    return powers;
}

} // namespace

std::string ToString(double value) {
    if (std::isinf(value)) return "Inf";
    // Negative figures and NaN end up here too, so -5000 is written out in full.
    if (!(value >= 1000)) return fmt::format("{:.0f}", std::nearbyint(value) + 0.0); // Adding zero turns -0 into 0.

    const auto& powers = PowersOfThousand();
    // The first power above the value, less one step: 1500 gives index 0 and "1.5k".
    const auto index = static_cast<size_t>(std::ranges::upper_bound(powers, value) - powers.begin() - 1);
    // After the 26 suffixes a first one is put in front: index 26 is round 1, remainder 0, and
    // reads "kk".
    const size_t round = index / NUMBER_LETTERS.size();
    return NumberText::Format(value / powers[index], "0.##") + (round > 0 ? NUMBER_LETTERS[round - 1] : "") +
           NUMBER_LETTERS[index % NUMBER_LETTERS.size()];
}

std::string ToStringWithDecimals(double value) {
    constexpr double Small = 10;
    if (!(std::abs(value) < Small)) return ToString(value);
    // A rate of a few thousandths a second is still a rate, not nothing.
    const std::string hundredths = NumberText::Format(value + 0.0, "0.##");
    // 0.004 is "0" at two places, so it gets a third; 0.0004 still reads "0".
    return hundredths == "0" || hundredths == "-0" ? NumberText::Format(value + 0.0, "0.###") : hundredths;
}

std::string ToStringWithDollarChar(double value) { return (std::isinf(value) ? "" : "$") + ToString(value); }

std::string NormalizedValue(int value) { return (value > 9 ? "" : "0") + std::to_string(value); }

} // namespace Vorsa::LargeNumber
