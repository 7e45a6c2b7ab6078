#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "location/scenery/CameraController.h"

namespace Vorsa {

/// Takes over a drag that began on a sign or a manager below it, so that scrolling the building does not end in a tap.
class ScrollSurface : public Component, public DragListener {
    void OnWheel(float notches) override { _cameraController->Scroll(notches); }

    Ref<CameraController> _cameraController;

    BOOST_DESCRIBE_CLASS(ScrollSurface, (Component), (), (), (_cameraController))
};

} // namespace Vorsa
