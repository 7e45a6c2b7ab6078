#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Visual.h"

namespace Vorsa {

/// A handle that the player pulls aside to choose; it springs back, and one press chooses at most once.
/// While it is dragged the camera stands still.
class SwipeOptionButton : public Visual, public PointerListener, public DragListener {
public:
    using OptionHandler = std::function<void()>;

    void Setup(OptionHandler left, OptionHandler right, OptionHandler middle);
    bool AdOptionAvailable() const { return _adOptionAvailable; }
    void ResetButton();

    std::optional<Rect> HitArea() const override { return GetNode().Bounds(); }

private:
    void OnStart() override { startPos = GetNode().LocalPosition(); }
    void OnDisabled() override { Release(); }
    void OnPointerDown(const Pointer& /*pointer*/) override { isNewSwipe = true; }
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    void OnDrag(const Pointer& pointer) override;
    void Choose(const OptionHandler& handler);
    void Release();
    void HoldCamera(bool hold);

    /// The thresholds, in the parent's coordinates.
    float _leftPositionX = 0;
    float _rightPositionX = 0;
    float _bottomPositionY = -200;
    float _sensitivity = 1;
    bool _adOptionAvailable = false;

    OptionHandler _onLeftOptionChosen;
    OptionHandler _onRightOptionChosen;
    OptionHandler _onMiddleOptionChosen;
    glm::vec2 startPos{0};
    bool isNewSwipe = false;
    bool _holdsCamera = false;
    BOOST_DESCRIBE_CLASS(SwipeOptionButton, (Visual), (), (),
                         (_leftPositionX, _rightPositionX, _bottomPositionY, _sensitivity, _adOptionAvailable))
};

} // namespace Vorsa
