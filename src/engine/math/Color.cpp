/*
 * Turns hexadecimal colour text into a colour, or into nothing when the leading "#", the length or
 * a digit is wrong.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Vorsa {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Hex(digits);
    // In "#ff000080" the last byte, 0x80, becomes an alpha of 128/255.
    return Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 0xffU) / 255);
}

} // namespace Vorsa
