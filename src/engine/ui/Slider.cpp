/*
 * Converts between a value and a place along the node: `OnDrag` turns the pointer into a value,
 * and `OnLayout` puts the handle and fill where the value belongs.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

void Slider::OnLoaded() {
    if (max <= min) throw std::invalid_argument("a slider's max must lie above its min");
    value = std::clamp(value, min, max);
}

void Slider::SetValue(float wanted) {
    const float allowed = std::clamp(wanted, min, max);
    // The new value is stored before listeners hear of it, and an equal one raises nothing.
    if (std::exchange(value, allowed) != allowed) Changed(value);
}

std::optional<Rect> Slider::HitArea() const { return interactable ? std::optional(GetNode().Bounds()) : std::nullopt; }

void Slider::OnLayout() {
    const glm::vec2 point = Travel().At({(value - min) / (max - min), 0.5f});
    if (handle) handle->SetLocalPosition(point);
    if (fill) fill->SetSize({point.x - GetNode().Bounds().min.x, fill->Size().y});
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect travel = Travel();
    if (!interactable || travel.Size().x <= 0) return;
    const glm::vec2 local = (Camera::ViewOf(GetNode().GetSpace()) * GetNode().Transform()).Inverse() * pointer.position;
    // A pointer beyond the ends gives a number outside the bounds, which `SetValue` clamps.
    SetValue(glm::mix(min, max, (local.x - travel.min.x) / travel.Size().x));
}

} // namespace Vorsa
