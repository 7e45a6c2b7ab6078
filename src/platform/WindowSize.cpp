#include "platform/WindowSize.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Vorsa {

glm::ivec2 FittedWindowSize(glm::ivec2 picture, glm::vec2 room) {
    if (picture.x <= 0 || picture.y <= 0) return picture;
    const glm::dvec2 ratios = glm::dvec2(room) / glm::dvec2(picture);
    const double scale = std::min({ratios.x, ratios.y, 1.0});
    // The side that the room holds back is cut to whole pixels, and the other follows it.
    const int along = ratios.x <= ratios.y ? 0 : 1;
    const int across = 1 - along;
    const double proportion = static_cast<double>(picture[across]) / picture[along];
    const auto sizeFor = [&](int length) {
        glm::ivec2 size{0};
        size[along] = length;
        size[across] = std::max(1, static_cast<int>(std::lround(length * proportion)));
        return size;
    };
    const auto error = [&](glm::ivec2 size) {
        return std::abs(static_cast<double>(size.x) / size.y - static_cast<double>(picture.x) / picture.y);
    };

    const int longest = std::max(1, static_cast<int>(std::floor(picture[along] * scale + 1e-9)));
    // The proportions of a phone's screen are small numbers, which some length a little short of the largest keeps.
    // Others may have none near it, and a band of a pixel is better than a much smaller window.
    const int shortest = std::max(1, longest - std::max(64, longest / 10));
    for (int length = longest; length >= shortest; --length)
        if (const glm::ivec2 size = sizeFor(length);
            error(size) < SameProportions && size[across] <= room[across] + 1e-3)
            return size;
    return sizeFor(longest);
}

} // namespace Vorsa
