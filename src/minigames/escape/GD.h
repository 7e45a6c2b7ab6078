#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/PerRun.h"

#include <vector>

namespace Vorsa {

/// What the parts of the escape game share. Its world is measured in pixels.
struct GD {
    static GD& Current() { return PerRun<GD>(); }

    /// The area that counts as seen around the camera.
    static constexpr float scW = 720;
    static constexpr float scH = 1280;
    static Rect ViewAround(glm::vec2 camera) { return Rect::Around(camera, {scW, scH}); }
    /// The weapons that a vehicle starts with.
    static constexpr int thorns = 5;

    /// The screen's size, in the interface's units.
    float sW = scW;
    float sH = scH;
    /// The number of the chosen vehicle.
    size_t curPers = 0;
    /// What the shop shows for each vehicle: its lead over the first.
    std::vector<int> persManevr;
    std::vector<int> persSpeed;
};

} // namespace Vorsa
