#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Visual.h"

namespace Vorsa {

/// Makes its node's rectangle tappable; a node without a size uses that of its graphic. While pressed it is drawn
/// smaller and darker, and while not interactable grey, without any change to the nodes themselves.
class Button : public Visual, public PointerListener {
public:
    bool Modify(DrawState& state) const override;
    std::optional<Rect> HitArea() const override;

    Event<> Clicked;
    /// When false it still catches the pointer, but does not answer.
    bool interactable = true;
    /// False for a tappable backdrop, whose look should not change.
    bool animated = true;

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnDisabled() override;

private:
    /// 1 when fully pressed; it springs back a little past 0.
    float Depth() const;

    bool _held = false;
    double _changeTime = -1;

    BOOST_DESCRIBE_CLASS(Button, (Visual), (interactable, animated), (), ())
};

} // namespace Vorsa
