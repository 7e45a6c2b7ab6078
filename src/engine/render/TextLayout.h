#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace Vorsa {

enum class FontWeight { SemiBold, ExtraBold };
BOOST_DESCRIBE_ENUM(FontWeight, SemiBold, ExtraBold)

/// All that decides where a text's characters go. Lengths are pixels; a side of `room` that is 0 sets no limit.
struct TextStyle {
    FontWeight weight = FontWeight::ExtraBold;
    float fontSize = 0;
    glm::vec2 room{0};
    /// 0 for lines flush left, 1 for flush right.
    float alignment = 0;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

std::string WithoutColorMarks(std::string_view text);

/// A text broken into lines and shrunk to its room.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        /// On the baseline, from the top left corner of the block.
        glm::vec2 pen{0};
        /// In font sizes.
        float advance = 0;
        std::optional<Color> color;
    };

    /// Lays out a new text in the memory of the last one.
    void Arrange(std::string_view text, const TextStyle& style);

    std::vector<Character> characters;
    float fontSize = 0;
    glm::vec2 size{0};

private:
    void Decode(std::string_view text, FontWeight weight);
    void BreakLines(const TextStyle& style);
    size_t LineEnd(size_t first, const TextStyle& style) const;
    float Width(size_t first, size_t end) const;
};

} // namespace Vorsa
