/*
 * Blends the picture's height between its lowest place and its starting place by the camera's
 * relative position, reading both afresh in each late frame.
 */
#include "location/scenery/CityBackgroundController.h"

#include "engine/render/Image.h"
#include "location/scenery/CameraController.h"

namespace Vorsa {

void CityBackgroundController::OnCreated() {
    _startPosition = GetNode().Position();
    _height = (GetNode().Transform() * GetNode().Require<Image>().Area()).Size().y;
}

void CityBackgroundController::OnLateFrame() {
    // Half the height lifts the middle above the lower edge: -20 visible, a shift of 4 and a
    // height of 10 give -19.
    const float lowest = _cameraController->BottomVisiblePosition() - _bottomShift + _height * 0.5f;
    GetNode().SetPosition(
        {_startPosition.x, glm::mix(lowest, _startPosition.y, _cameraController->RelativePosition())});
}

} // namespace Vorsa
