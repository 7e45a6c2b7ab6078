/*
 * Keeps cameras in the order they were enabled and derives the view from the latest one still
 * live, dropping others from the end as it looks.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace Vorsa {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
};

} // namespace

void Camera::OnEnabled() {
    std::erase(PerRun<Cameras>().enabled, nullptr);
    PerRun<Cameras>().enabled.emplace_back(this);
}

// A camera dropped here returns only through `OnEnabled`.
Camera* Camera::Main() {
    auto& enabled = PerRun<Cameras>().enabled;
    while (!enabled.empty() && !(enabled.back() && enabled.back()->IsLive())) enabled.pop_back();
    return enabled.empty() ? nullptr : enabled.back().Get();
}

Affine Camera::ViewOf(Space space) {
    if (space == Space::Screen) return {};
    const Camera* camera = Main();
    if (!camera) return Affine::Scaling(PerRun<World>().pixelsPerUnit);
    // Screen lengths to a world unit: a screen height of 1280 and an `orthographicSize` of 6.4
    // give 640 / 6.4 = 100.
    const float zoom = PerRun<Screen>().Size().y * 0.5f / camera->orthographicSize;
    return Affine::From(-camera->GetNode().Position() * zoom, 0, glm::vec2(zoom));
}

Rect Camera::VisibleArea() const {
    return Rect::Around(GetNode().Position(), glm::vec2(PerRun<Screen>().Aspect(), 1) * orthographicSize * 2.0f);
}

} // namespace Vorsa
