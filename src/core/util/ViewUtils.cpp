/*
 * Measures label text and fits the camera's half-height to the current screen.
 */
#include "core/util/ViewUtils.h"

#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"

#include <algorithm>

namespace Vorsa::ViewUtils {

float GetOneLineTextWidth(const Label& label) { return label.TextSize().x; }

float ScreenHalfHeight() {
    constexpr float ReferenceHalfHeight = 6.4f;
    constexpr float ReferenceTallness = 16.0f / 9;
    const glm::vec2 pixels = PerRun<Screen>().pixels;
    // 1080 by 2400 pixels is 1.25 times the reference tallness, which gives 8; wider screens stay
    // at 6.4.
    return ReferenceHalfHeight * std::max(1.0f, pixels.y / pixels.x / ReferenceTallness);
}

} // namespace Vorsa::ViewUtils
