#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Visual.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// Slides a child that is larger than its node: by dragging, with inertia and elastic ends, and by the wheel.
/// It does not cut off what sticks out; put a `Clip` beside it.
class ScrollView : public Visual, public DragListener {
public:
    /// How far the content has been moved from its start, the top or the left; from 0 to `MaxOffset` when at rest.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the range, and stops any movement.
    void ScrollTo(float offset);
    /// Brings the middle of a node inside the content as near to the view's middle as the range allows.
    void ScrollTo(const Node& item);

    std::optional<Rect> HitArea() const override { return GetNode().Bounds(); }

    /// Raised whenever the content has moved.
    Event<> Scrolled;
    Ref<Node> content;
    bool horizontal = false;

private:
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    /// The direction in which the content moves as the offset grows.
    glm::vec2 Forward() const { return horizontal ? glm::vec2(-1, 0) : glm::vec2(0, 1); }
    float Overshoot(float offset) const;
    void SetOffset(float offset);
    void Coast(float seconds);

    bool _dragging = false;
    /// Where the finger would have the content if the ends did not resist.
    float _pulledOffset = 0;
    float _lastOffset = 0;
    float _speed = 0;
    BOOST_DESCRIBE_CLASS(ScrollView, (Visual), (content, horizontal), (), ())
};

} // namespace Vorsa
