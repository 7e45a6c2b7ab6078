#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Vorsa {

/// Turns its node for ever; one turn takes 3.6 s at speed 1.
class Rotator : public Component {
    static constexpr float DegreesPerSecond = 100;

    void OnFrame() override {
        GetNode().SetRotation(
            std::fmod(GetNode().Rotation() + _direction * _speed * DegreesPerSecond * Time::Delta(), 360.0f));
    }

    /// 1 is counter-clockwise, -1 clockwise.
    float _direction = 1;
    float _speed = 1;
    BOOST_DESCRIBE_CLASS(Rotator, (Component), (), (), (_direction, _speed))
};

} // namespace Vorsa
