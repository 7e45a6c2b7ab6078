#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class CameraController;

/// Slides a picture, pivoted at its middle, so that it spans a building of any height: it starts where it was placed
/// and ends with its lower edge `_bottomShift` below the lowest visible height.
class CityBackgroundController : public Component {
    void OnCreated() override;
    void OnLateFrame() override;

    Ref<CameraController> _cameraController;
    float _bottomShift = 4;
    glm::vec2 _startPosition{0};
    float _height = 0;

    BOOST_DESCRIBE_CLASS(CityBackgroundController, (Component), (), (), (_cameraController, _bottomShift))
};

} // namespace Vorsa
