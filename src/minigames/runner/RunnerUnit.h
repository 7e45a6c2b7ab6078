#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <array>
#include <optional>

namespace Vorsa {

class Body;
class Collider;
class Figure;
class Particles;
class RunnerController;

/// What robbers and the officer share: a body that runs to the right at the run's pace and jumps when ordered to.
/// Its node has a `Body` and a `Figure`.
class RunnerUnit : public Component {
public:
    float X() const { return GetNode().Position().x; }

    Event<> OnLandEvent;

protected:
    static constexpr float RunFactor = 1.15f;

    void OnCreated() override;
    void OnStart() override;

    /// The jump starts at the first step in which the unit stands on ground at or beyond `x`.
    void OrderJump(float x);
    void CheckGround();
    /// Steers towards the run's pace times the factor, and tells whether an ordered jump began.
    bool Move(float factor);
    /// Whether anything of those layers is near the point.
    bool Touches(const Node& point, LayerMask layers);
    /// Leaves the clip alone if it is the current one.
    void ShowClip(std::string_view clip, bool loop = false);

    Ref<RunnerController> _runnerController;
    Ref<Body> m_Rigidbody2D;
    Ref<Figure> _skeletonAnimation;
    bool m_Grounded = false;

private:
    float m_JumpForce = 400;
    /// Seconds that a change of speed takes, roughly.
    float m_MovementSmoothing = 0.05f;
    bool m_AirControl = false;
    LayerMask m_WhatIsGround;
    Ref<Node> m_GroundCheck;
    Ref<Particles> _landingDust;

    /// The state of the speed smoothing.
    float m_Velocity = 0;
    std::optional<float> _jumpPosX;
    std::array<Collider*, 25> _cachedOverlappedColliders{};
    BOOST_DESCRIBE_CLASS(RunnerUnit, (Component), (), (),
                         (m_JumpForce, m_MovementSmoothing, m_AirControl, m_WhatIsGround, m_GroundCheck, _landingDust))
};

} // namespace Vorsa
