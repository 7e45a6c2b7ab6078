/*
 * Checks the size chosen for a window that shows a picture on a display: never larger than the
 * picture or the room it is given, and as close as possible to the picture's proportions. Fixed
 * cases pin exact sizes, and a grid of phone screens and displays then checks the general rules.
 */
#include "platform/WindowSize.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Vorsa {
namespace {

// The part of the display that a window may fill: 1280 x 1400 leaves about 1177 x 1288.
constexpr double Share = 0.92;

glm::vec2 RoomOf(glm::ivec2 display) { return glm::vec2(glm::dvec2(display) * Share); }

TEST(WindowSize, OpensAtThePicturesProportionsWithinTheDisplay) {
    struct Case {
        glm::ivec2 picture;
        glm::ivec2 display;
        glm::ivec2 window;
    };
    // Proportions come before size: 1366 x 768 leaves 706 rows, yet 720 x 1280 opens at 396 x 704,
    // which is exactly 9:16. Where the picture fits whole, it keeps its own size.
    for (const auto& [picture, display, window] : {
             // Scaled and rounded on both sides this was 594 x 1288, a row more than the picture's 1287.
             Case{{1080, 2340}, {1280, 1400}, {594, 1287}},
             Case{{720, 1280}, {1280, 1400}, {720, 1280}},
             Case{{720, 1280}, {1366, 768}, {396, 704}},
             Case{{1280, 720}, {1366, 768}, {1248, 702}},
             Case{{1440, 3200}, {1920, 1080}, {446, 991}},
         })
        EXPECT_EQ(FittedWindowSize(picture, RoomOf(display)), window) << picture.x << "x" << picture.y;

    // The screens of phones, on the displays of desktops and laptops.
    for (const glm::ivec2 picture :
         {glm::ivec2{720, 1280}, glm::ivec2{1080, 1920}, glm::ivec2{1080, 2340}, glm::ivec2{1080, 2400},
          glm::ivec2{1170, 2532}, glm::ivec2{1440, 3200}, glm::ivec2{828, 1792}, glm::ivec2{1536, 2048}}) {
        for (const glm::ivec2 display : {glm::ivec2{1280, 1400}, glm::ivec2{1366, 768}, glm::ivec2{1920, 1080},
                                         glm::ivec2{2560, 1440}, glm::ivec2{3840, 2160}}) {
            const glm::vec2 room = RoomOf(display);
            const glm::ivec2 window = FittedWindowSize(picture, room);
            const double proportions = static_cast<double>(picture.x) / picture.y;
            EXPECT_LT(std::abs(static_cast<double>(window.x) / window.y - proportions), SameProportions);
            // The picture's own size is a limit too, so a large display does not enlarge it.
            EXPECT_LE(window.x, std::min<float>(room.x, picture.x));
            EXPECT_LE(window.y, std::min<float>(room.y, picture.y));
            // Not much smaller than the display allows.
            EXPECT_GT(window.y, std::min<double>({room.y, room.x / proportions, static_cast<double>(picture.y)}) * 0.9);
        }
    }
}

} // namespace
} // namespace Vorsa
