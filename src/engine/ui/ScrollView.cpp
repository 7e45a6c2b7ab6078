/*
 * Slides the content along one axis, reading the offset from where the nodes are instead of
 * storing it. While dragging, `OnDrag` places the content and `OnLateFrame` measures its speed;
 * afterwards `Coast` carries that speed on and pulls any overshoot back. All of them, and
 * `ScrollTo`, move the content through `SetOffset`, which raises `Scrolled`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Vorsa {

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 3.5f;
constexpr float SpringRate = 14;
constexpr float BrakeRate = 30;
constexpr float SpeedSmoothing = 25;

constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.25f;
constexpr float MaxStretch = 140;
constexpr float WheelSpeed = 420;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

} // namespace

float ScrollView::Offset() const {
    const Rect view = GetNode().Bounds();
    const Rect inner = content->Bounds();
    const glm::vec2 position = content->LocalPosition();
    return horizontal ? view.min.x - (position.x + inner.min.x) : position.y + inner.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    const glm::vec2 excess = content->Size() - GetNode().Size();
    // Content smaller than the view gives 0, which leaves the start as the only resting place.
    return std::max(horizontal ? excess.x : excess.y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    _speed = 0;
    SetOffset(offset - Overshoot(offset));
}

void ScrollView::ScrollTo(const Node& item) {
    const glm::vec2 middle = GetNode().Transform().Inverse() * (item.Transform() * item.Bounds().Center());
    ScrollTo(Offset() + glm::dot(GetNode().Bounds().Center() - middle, Forward()));
}

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

void ScrollView::SetOffset(float offset) {
    const float change = offset - Offset();
    if (change == 0) return;
    content->SetAt(content->At() + Forward() * change);
    Scrolled();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (!_dragging) {
        Coast(seconds);
        return;
    }
    const float moved = Offset() - std::exchange(_lastOffset, Offset());
    // The weight of the old speed depends on the frame's length, about 0.66 at 60 frames per
    // second. A finger that stops before lifting lets the speed fade, so the content is not flung.
    _speed = glm::mix(moved / seconds, _speed, Decay(SpeedSmoothing, seconds));
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _speed * seconds;
    const float overshoot = Overshoot(offset);
    _speed *= Decay(overshoot == 0 ? Friction : BrakeRate, seconds);
    if (std::abs(_speed) < RestSpeed) _speed = 0;

    const float left = std::clamp(overshoot * Decay(SpringRate, seconds), -MaxStretch, MaxStretch);
    // Exponential decay never quite reaches 0, so a small remainder is dropped to settle exactly
    // on the end.
    SetOffset(offset - overshoot + (std::abs(left) < RestDistance ? 0 : left));
}

void ScrollView::OnDisabled() {
    _dragging = false;
    _speed = 0;
}

void ScrollView::OnDragBegin(const Pointer& /*pointer*/) {
    _dragging = true;
    _speed = 0;
    _pulledOffset = _lastOffset = Offset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Affine toLocal = (Camera::ViewOf(GetNode().GetSpace()) * GetNode().Transform()).Inverse();
    // Subtracting two converted points cancels the translation and leaves the movement in local
    // units.
    _pulledOffset += glm::dot(toLocal * pointer.position - toLocal * (pointer.position - pointer.delta), Forward());
    const float overshoot = Overshoot(_pulledOffset);
    // Resistance grows with the pull: 280 too far shows as 140 * 280 / 560 = 70, and `MaxStretch`
    // is never reached. `_pulledOffset` keeps the full distance, so the content follows the finger
    // consistently on its way back.
    SetOffset(_pulledOffset - overshoot + MaxStretch * overshoot / (std::abs(overshoot) + 2 * MaxStretch));
}

void ScrollView::OnDragEnd(const Pointer& /*pointer*/) { _dragging = false; }

// Only adds speed; with `Friction` one notch coasts about 420 / 3.5 = 120 units.
void ScrollView::OnWheel(float notches) { _speed -= notches * WheelSpeed; }

} // namespace Vorsa
