/*
 * Derives the pressed look at each drawing from two fields, whether the button is held and when
 * that last changed, so nothing has to be advanced from frame to frame. The pointer handlers set
 * these fields, `Depth` turns them into an amount, and `Modify` applies it to the draw state.
 */
#include "engine/ui/Button.h"

#include "engine/render/Graphic.h"
#include "engine/scene/PerRun.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ButtonClicks.h"

namespace Vorsa {
namespace {

constexpr float PressSeconds = 0.06f;
constexpr float ReleaseSeconds = 0.22f;
constexpr float PressedShrink = 0.08f;
constexpr float PressedShade = 0.14f;

} // namespace

std::optional<Rect> Button::HitArea() const {
    if (GetNode().Size() != glm::vec2(0)) return GetNode().Bounds();
    const Graphic* graphic = Get<Graphic>();
    return graphic ? graphic->DrawnArea() : std::nullopt;
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _changeTime);
    return _held ? Eased(Ease::OutQuad, elapsed / PressSeconds) : 1 - Eased(Ease::OutBack, elapsed / ReleaseSeconds);
}

bool Button::Modify(DrawState& state) const {
    if (!animated) return true;
    state.grey |= !interactable;
    const float depth = Depth();
    if (depth == 0) return true;
    const float scale = 1 - PressedShrink * depth;
    // The spring past 0 may enlarge the button but must not brighten it: a depth of -0.1 gives
    // scale 1.008 and shade 1.
    const float shade = 1 - PressedShade * glm::max(depth, 0.0f);
    const glm::vec2 center = GetNode().Transform() * HitArea().value_or(Rect()).Center();
    // The shift keeps the middle in place: at 100 with scale 0.92 it is 8, and 8 + 92 = 100.
    state.view = state.view * Affine::From(center * (1 - scale), 0, glm::vec2(scale));
    state.tint = state.tint * Color{shade, shade, shade, 1};
    return true;
}

void Button::OnPointerDown(const Pointer&) {
    if (!interactable) return;
    _held = true;
    _changeTime = Time::RealNow();
}

void Button::OnPointerUp(const Pointer&) {
    // A release without an accepted press must not start the spring.
    if (std::exchange(_held, false)) _changeTime = Time::RealNow();
}

void Button::OnPointerClick(const Pointer&) {
    const auto& clicks = PerRun<ButtonClicks>();
    (interactable ? clicks.Clicked : clicks.Refused)(*this);
    if (interactable) Clicked();
}

void Button::OnDisabled() { _held = false; }

} // namespace Vorsa
