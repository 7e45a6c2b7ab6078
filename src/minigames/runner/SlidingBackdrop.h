#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// A layer of scenery that keeps up with the camera and slides by at a fraction of its speed, repeating for ever.
/// It must come after the camera in the scene.
class SlidingBackdrop : public Component {
    void OnLateFrame() override;

    /// 0 stands still on screen, 1 passes like the street.
    float _factor = 1;
    /// The width after which its picture repeats.
    float _period = 1;
    BOOST_DESCRIBE_CLASS(SlidingBackdrop, (Component), (), (), (_factor, _period))
};

} // namespace Vorsa
