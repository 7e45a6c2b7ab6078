#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

class Camera;
class DialogsContainer;

/// Moves a location's camera up and down the building: it follows the finger, coasts on, and stays between the top of
/// the scene and the space below the lowest floor. It stands still while a dialog is shown.
class CameraController : public Component {
public:
    /// Null outside a location.
    static CameraController* Instance();

    void SetDragEnabled(bool on) { dragEnabled = on; }
    bool IsDragEnabled() const { return dragEnabled; }

    float LastFloorYPosition() const { return _lastFloorYPosition; }
    void SetLastFloorYPosition(float height) { _lastFloorYPosition = height; }
    /// The lowest height that the player is meant to see.
    float BottomVisiblePosition() const { return _lastFloorYPosition - _bottomSpace; }
    /// The lowest height of the camera; never above the highest.
    float BottomCameraPosition() const;
    /// 0 at the bottom and 1 at the top, also when there is no room to move.
    float RelativePosition() const;

    void ApplyCameraMove(float distanceY);
    /// Notches of the mouse wheel.
    void Scroll(float notches);
    /// Goes to the top, where the node tagged "MaxCamPoint" touches the screen's upper edge.
    void SetCamMaxYPositionRatio();
    void ReturnCamera();
    void MoveToLastFloor();
    void StopTwenningCamera();
    void MakeScreenShot() const;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnLateFrame() override;

    void OnDialogsCountChanged(int count);
    bool IsFrozen() const;
    void FollowPointer();
    void Coast();
    float Height() const { return GetNode().Position().y; }

    float _maxY = 0;
    float _bottomSpace = 0;
    /// The share of its speed that a coasting camera keeps after a second.
    float _decelerationRate = 0.135f;

    float _lastFloorYPosition = 0;
    Ref<Camera> _mainCamera;
    Ref<DialogsContainer> _dialogsContainer;
    bool dragEnabled = true;
    glm::vec2 _resetCamera{0};
    Tween _tweenerDown;
    Tween _tweenerUp;
    /// The finger's height above the camera's, in the last frame of a drag.
    float _prevPointerPositionPoint = 0;
    bool _drag = false;
    float _dragSpeed = 0;

    BOOST_DESCRIBE_CLASS(CameraController, (Component), (), (), (_maxY, _bottomSpace, _decelerationRate))
};

} // namespace Vorsa
