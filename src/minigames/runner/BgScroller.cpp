/*
 * Compares the camera's x with a moving threshold at each fixed step and shifts a panel by twice
 * the width when it is crossed. Going back by a width undoes the last shift. Leap keeps the
 * threshold and the flag in step and renews the moved panel's platforms.
 */
#include "minigames/runner/BgScroller.h"

#include "engine/render/Camera.h"
#include "engine/scene/Random.h"

namespace Vorsa {

void BgScroller::OnLoaded() {
    // Random draws start at index 1, so a single template would leave nothing to draw.
    if (_platformTemplates.size() < 2)
        throw std::invalid_argument("a track needs a start and at least one more platform template");
}

void BgScroller::OnStart() {
    _currWidth = _width;
    GeneratePlatforms(*_spawn1, 0);
    GeneratePlatforms(*_spawn2, 0);
}

void BgScroller::OnFixedStep() {
    const float cameraX = Camera::Main()->GetNode().Position().x;
    // With a width of 96, passing 96 sends the first panel 192 ahead and makes the threshold 192;
    // dropping below 96 again brings it back.
    if (_currWidth < cameraX) Leap(_whichone, 1);
    if (_currWidth > cameraX + _width) Leap(!_whichone, -1);
}

void BgScroller::Leap(bool firstPanel, float direction) {
    Node& panel = firstPanel ? *_background1 : *_background2;
    panel.SetPosition(panel.Position() + glm::vec2(direction * 2 * _width, 0));
    GeneratePlatforms(firstPanel ? *_spawn1 : *_spawn2, Random::Range(1, static_cast<int>(_platformTemplates.size())));
    _currWidth += direction * _width;
    _whichone = !_whichone;
}

void BgScroller::GeneratePlatforms(Node& spawn, int templateIndex) {
    for (const auto& old : spawn.Children()) {
        // Until the frame ends it would stand in the way of the new platforms' robbers.
        old->SetActive(false);
        old->Destroy();
    }
    _platformTemplates.at(static_cast<size_t>(templateIndex)).Instantiate(&spawn);
}

} // namespace Vorsa
