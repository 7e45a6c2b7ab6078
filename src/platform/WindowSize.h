#pragma once

#include <glm/vec2.hpp>

namespace Vorsa {

/// Two sizes whose proportions differ by less than this are drawn one into the other without a band of letterbox;
/// any more and the picture is cut a whole pixel short along one side.
constexpr double SameProportions = 0.0001;

/// The size that a window opens at to show the picture: the largest within the room, and no larger than the picture,
/// whose sides keep the picture's proportions, so that the picture fills it. Scaling the picture to fit the room and
/// rounding both sides would leave a pixel of the window's background along one edge. Proportions that no size a
/// little short of the largest keeps, which a phone's screen does not have, get the largest, with that pixel.
glm::ivec2 FittedWindowSize(glm::ivec2 picture, glm::vec2 room);

} // namespace Vorsa
