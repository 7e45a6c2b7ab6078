#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Visual.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// A number between two bounds, set by pressing or dragging anywhere along its node, from left to right.
class Slider : public Visual, public PointerListener, public DragListener {
public:
    float Value() const { return value; }
    /// Keeps it within the bounds; raises `Changed` if it changes.
    void SetValue(float wanted);

    std::optional<Rect> HitArea() const override;

    Event<float> Changed;
    bool interactable = true;

private:
    void OnLoaded() override;
    void OnLayout() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    Rect Travel() const { return GetNode().Bounds().Grown({-inset, 0}); }

    float min = 0;
    float max = 1;
    float value = 0;
    /// How far from the node's ends the handle stops.
    float inset = 24;
    /// Both optional. The fill has its pivot on its left edge and reaches to the handle.
    Ref<Node> fill;
    Ref<Node> handle;
    BOOST_DESCRIBE_CLASS(Slider, (Visual), (interactable), (), (min, max, value, inset, fill, handle))
};

} // namespace Vorsa
