/*
 * Fits the node to the screen, or leaves its placement alone when in the world.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {

void Canvas::SetReference(glm::vec2 size) {
    reference = size;
    OnLoaded();
}

void Canvas::OnLoaded() {
    GetNode().BeginSpace(inWorld ? Space::Sign : Space::Screen);
    if (inWorld) return;
    const glm::vec2 screen = PerRun<Screen>().Size();
    // The smaller ratio keeps the whole reference visible: 1080x2400 against 720x1280 gives 1.5
    // and a size of 720x1600.
    const float scale = glm::min(screen.x / reference.x, screen.y / reference.y);
    GetNode().SetPlacement({.scale = glm::vec2(scale), .size = screen / scale});
}

} // namespace Vorsa
