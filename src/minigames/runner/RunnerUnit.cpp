/*
 * Gives robbers and the officer their shared movement. In each fixed step the derived class calls
 * CheckGround before Move, because Move steers and jumps by the grounded flag found there.
 * OrderJump merely stores an x; Move consumes it once the unit is on the ground and far enough
 * along.
 */
#include "minigames/runner/RunnerUnit.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/figure/Figure.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "minigames/runner/RunnerController.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float k_GroundedRadius = 0.2f;
/// In units per second.
constexpr float BaseSpeed = 10;
constexpr int DustPuffs = 4;

/// One fixed step of a critically damped spring; `rate` carries its state.
float Smooth(float value, float target, float& rate, float smoothSeconds) {
    // With a step of 0.02 and 0.05 seconds of smoothing, stiffness is 40 and decay about 0.45, so
    // a unit at rest aiming for 11.5 reaches about 2.2 after one step.
    const float stiffness = 2 / smoothSeconds;
    const float decay = std::exp(-stiffness * Time::FixedStep);
    const float distance = value - target;
    const float drift = (rate + stiffness * distance) * Time::FixedStep;
    rate = (rate - stiffness * drift) * decay;
    return target + (distance + drift) * decay;
}

} // namespace

void RunnerUnit::OnCreated() {
    m_Rigidbody2D = &GetNode().Require<Body>();
    _skeletonAnimation = &GetNode().Require<Figure>();
    if (_landingDust) OnLandEvent.Add(this, [this] { _landingDust->Emit(DustPuffs); });
}

void RunnerUnit::OnStart() { _runnerController = Find<RunnerController>(); }

void RunnerUnit::OrderJump(float x) {
    // A new order replaces one that is still waiting. The sound answers the order, not the
    // take-off.
    _jumpPosX = x;
    Context::SoundPlayer().PlaySound("jump", MasterMixerGroup::SFX, 1);
}

void RunnerUnit::CheckGround() {
    const bool wasGrounded = std::exchange(m_Grounded, Touches(*m_GroundCheck, m_WhatIsGround));
    // Fires on the step that goes from air to ground, not while the unit stays there.
    if (m_Grounded && !wasGrounded) OnLandEvent();
}

bool RunnerUnit::Move(float factor) {
    // In the air the horizontal speed is left alone unless air control is on; the vertical speed
    // is passed through unchanged.
    if (m_Grounded || m_AirControl) {
        glm::vec2 velocity = m_Rigidbody2D->Velocity();
        velocity.x =
            Smooth(velocity.x, _runnerController->SpeedRate() * factor * BaseSpeed, m_Velocity, m_MovementSmoothing);
        m_Rigidbody2D->SetVelocity(velocity);
    }
    if (!m_Grounded || !_jumpPosX || X() < *_jumpPosX) return false;
    // Cleared so that one order gives one jump; until then it stays pending, even through a fall.
    _jumpPosX.reset();
    m_Grounded = false;
    m_Rigidbody2D->AddForce({0, m_JumpForce});
    return true;
}

bool RunnerUnit::Touches(const Node& point, LayerMask layers) {
    // The unit's own colliders may lie within the circle, so hits on its own node do not count.
    return std::ranges::any_of(
        Physics::OverlapCircle(point.Position(), k_GroundedRadius, layers, _cachedOverlappedColliders),
        [this](const Collider* found) { return &found->GetNode() != &GetNode(); });
}

void RunnerUnit::ShowClip(std::string_view clip, bool loop) {
    // Callers ask for a clip at every step, and playing it anew each time would keep it at its
    // beginning.
    if (_skeletonAnimation->CurrentClip() != clip) _skeletonAnimation->Play(clip, {.loop = loop});
}

} // namespace Vorsa
