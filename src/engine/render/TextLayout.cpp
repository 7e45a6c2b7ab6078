/*
 * Turns UTF-8 text with colour marks into characters with pen positions, and measures the block
 * they fill. Decoding runs once and keeps advances as fractions of the font size, so that breaking
 * and placing the lines can repeat at smaller sizes until the block fits its room. Stripping the
 * marks for plain text uses the same parser, so both agree on what a mark is.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Fonts.h"
#include "engine/scene/PerRun.h"

#include <algorithm>
#include <bit>

namespace Vorsa {
namespace {

// In font sizes. The baseline lies so that capitals and digits sit in the middle of a single line.
constexpr float LineHeight = 1.24f;
constexpr float SingleLineHeight = 1.1f;
constexpr float FirstBaseline = 0.91f;

constexpr float SmallestSize = 6;
constexpr float ShrinkStep = 0.96f;

/// Takes one UTF-8 character off the front of a text; a broken one gives some character and never overruns.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<uint8_t>(text.front());
    const auto ones = static_cast<size_t>(std::countl_one(first));
    // The leading ones of the first byte give the length: 0xE2 has three, so three bytes are taken
    // and the mask 0x0F keeps its low four bits.
    const size_t length = std::clamp<size_t>(ones, 1, std::min<size_t>(4, text.size()));
    char32_t code = first & (0x7fU >> ones);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<uint8_t>(text[i]) & 0x3fU);
    text.remove_prefix(length);
    return code;
}

bool TakeColorMark(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        // Marks do not nest: a closing one returns to no colour, not to an outer one.
        color.reset();
        text.remove_prefix(Closing.size());
        return true;
    }
    if (!text.starts_with("<color=#") && !text.starts_with("<#")) return false;
    const size_t start = text.find('#');
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    color = Color::Parse(text.substr(start, end - start));
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::string WithoutColorMarks(std::string_view text) {
    std::string plain;
    for (std::optional<Color> color; !text.empty();) {
        if (TakeColorMark(text, color)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style) {
    Decode(text, style.weight);
    // The size is checked only after a try, so the last may fall just below the smallest: 6.1
    // leads to 5.856, which stays even if it overflows.
    for (fontSize = style.fontSize;; fontSize *= ShrinkStep) {
        BreakLines(style);
        const bool fits =
            (style.room.x <= 0 || size.x <= style.room.x) && (style.room.y <= 0 || size.y <= style.room.y);
        if (fits || fontSize <= SmallestSize) return;
    }
}

void TextLayout::Decode(std::string_view text, FontWeight weight) {
    Fonts& fonts = PerRun<Fonts>();
    characters.clear();
    for (std::optional<Color> color; !text.empty();) {
        if (TakeColorMark(text, color)) continue;
        const char32_t code = TakeCharacter(text);
        characters.push_back({code, {0, 0}, code < ' ' ? 0 : fonts.Advance(weight, code), color});
    }
}

// A word wider than the room stays whole, as wrapping needs a space within the line to break
// after. A line takes at least one character, which keeps `BreakLines` moving.
size_t TextLayout::LineEnd(size_t first, const TextStyle& style) const {
    size_t afterSpace = first;
    float width = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        width += characters[i].advance * fontSize;
        if (code == '\n') return i + 1;
        if (code == ' ')
            afterSpace = i + 1;
        else if (style.wrap && style.room.x > 0 && width > style.room.x && afterSpace > first)
            return afterSpace;
    }
    return characters.size();
}

float TextLayout::Width(size_t first, size_t end) const {
    while (end > first && characters[end - 1].code <= ' ') --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += characters[i].advance * fontSize;
    return width;
}

void TextLayout::BreakLines(const TextStyle& style) {
    size = {0, 0};
    float top = 0;
    for (size_t first = 0; first < characters.size(); top += LineHeight * fontSize) {
        const size_t end = LineEnd(first, style);
        const float width = Width(first, end);
        // Lines are placed around x = 0 until the widest is known. At alignment 0.5, a line of 60
        // in a block of 100 starts at -30, and the last loop adds 50, giving 20.
        for (float x = -width * style.alignment; first < end; ++first) {
            characters[first].pen = {x, -top - FirstBaseline * fontSize};
            x += characters[first].advance * fontSize;
        }
        size = {std::max(size.x, width), top + SingleLineHeight * fontSize};
    }
    for (Character& character : characters) character.pen.x += size.x * style.alignment;
}

} // namespace Vorsa
