/*
 * Holds a colour as four floats and combines colours channel by channel. Nothing is clamped, so
 * results can leave the range from 0 to 1 when the inputs do.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorsa {

/// A colour with channels from 0 to 1; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes 0xrrggbb and ignores higher bits: 0xff8000 gives r = 1, g = 128/255 and b = 0.
    static constexpr Color Hex(uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// A t outside 0 to 1 extrapolates beyond the two colours.
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Vorsa
