/*
 * Derives camera heights, the canvas reference and the top bar's place from the screen's pixels
 * when each component is created.
 */
#include "ui/screen/ScreenFitting.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Vorsa {

namespace {

/// How many times taller than 16 by 9 the screen is; at least 1.
float Tallness() {
    const glm::vec2 pixels = PerRun<Screen>().pixels;
    // 1080 by 2400 gives 1.25; a wider screen such as 1536 by 2048 gives 0.75, raised to 1.
    return std::max(1.0f, pixels.y / pixels.x / 1.7777778f);
}

} // namespace

void CamResizer::SetupCamera() {
    const glm::vec2 pixels = PerRun<Screen>().pixels;
    // A width of 7.2 on 720 by 1280 gives 3.6 / 720 * 1280 = 6.4.
    GetNode().Require<Camera>().orthographicSize = _baseWidth * 0.5f / pixels.x * pixels.y;
}

void MapCamResizer::OnCreated() { GetNode().Require<Camera>().orthographicSize = Tallness() * 8.6f; }

void CanvasResizer::SetupCanvas() {
    GetNode().Require<Canvas>().SetReference(Screen::Reference * glm::vec2(1, Tallness()));
    // Set before the event, so that its listeners already find Resized() true.
    _resized = true;
    Risezed();
}

void SafeAreaTopResizer::OnCreated() { GetNode().SetAt({0, GetNode().At().y - (SafeAreaTool::Padding() * 0.5f + 5)}); }

float SafeAreaTool::Padding() {
    const Screen& screen = PerRun<Screen>();
    return screen.pixels.y - screen.SafeArea().max.y;
}

} // namespace Vorsa
