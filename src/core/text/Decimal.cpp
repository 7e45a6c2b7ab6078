/*
 * Takes a double apart into sign, digits and a power of ten by way of its scientific notation,
 * then rounds and splits the digit string alone. 1234.5 becomes "12345" with exponent 3.
 */
#include "core/text/Decimal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace Vorsa {

namespace {

// If the text holds nothing else, `npos + 1` wraps to 0 and all of it goes.
void DropTrailing(std::string& digits, char digit) { digits.erase(digits.find_last_not_of(digit) + 1); }

} // namespace

Decimal::Decimal(double value, int significantDigits) {
    if (value == 0 || std::isnan(value)) return;
    negative = value < 0;

    char text[32];
    char* const end = std::to_chars(text, std::end(text), std::min(std::abs(value), DBL_MAX),
                                    std::chars_format::scientific, significantDigits - 1)
                          .ptr;
    char* const mark = std::find(text, end, 'e');
    // `from_chars` reads a minus but rejects a plus, so the plus is stepped over.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
    digits.assign(text, std::remove(text, mark, '.'));
    DropTrailing(digits, '0');
}

void Decimal::Round(int decimals) {
    // For 1234.5 without decimals this is 4, and the fifth digit decides. A negative count means
    // that the number is too small to round up.
    const int kept = exponent + 1 + decimals;
    if (kept >= std::ssize(digits)) return;

    const bool up = kept >= 0 && digits[static_cast<size_t>(kept)] >= '5';
    digits.resize(static_cast<size_t>(std::max(kept, 0)));
    // Dropping nines does the carrying: 1.996 to two decimals keeps "199", shrinks to "1" and ends
    // as 2.
    DropTrailing(digits, up ? '9' : '0');
    if (up && digits.empty()) {
        // Nothing was left to raise: 9.99 to one decimal becomes "1" with exponent 1, which is 10.
        digits.push_back('1');
        ++exponent;
    } else if (up) {
        ++digits.back();
    } else if (digits.empty()) {
        negative = false;
        exponent = 0;
    }
}

std::string Decimal::WholeDigits() const {
    if (digits.empty() || exponent < 0) return {};
    std::string whole = digits;
    whole.resize(static_cast<size_t>(exponent) + 1, '0');
    return whole;
}

std::string Decimal::FractionDigits() const {
    if (exponent < 0) return std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return digits.substr(std::min(static_cast<size_t>(exponent) + 1, digits.size()));
}

} // namespace Vorsa
