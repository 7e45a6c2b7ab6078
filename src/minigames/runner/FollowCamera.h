#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Moves the camera on its node along with a target, to the right only.
class FollowCamera : public Component {
public:
    /// The x at which the screen begins.
    static float LeftEdge();

    Ref<Node> target;

private:
    void OnLateFrame() override;

    /// How far ahead of the target it looks.
    float _lead = 0;
    BOOST_DESCRIBE_CLASS(FollowCamera, (Component), (target), (), (_lead))
};

} // namespace Vorsa
