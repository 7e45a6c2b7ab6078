#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Scrolls one layer of the landscape to the left, while it is enabled.
class ParallacsSpeedController : public Component {
public:
    /// By half, but never beyond one and a half times the base speed.
    void SpeedUp(bool fast);
    void ResetSpeed();

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Accelerate(float speed, float seconds);

    /// In units per second.
    float _speed = 1;
    float _moveSpeed = 0;
    BOOST_DESCRIBE_CLASS(ParallacsSpeedController, (Component), (), (), (_speed))
};

} // namespace Vorsa
