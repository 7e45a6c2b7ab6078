/*
 * Steps a robber through two states. While he lives, Run checks the ground, steers, and then looks
 * for a car or a fall; Die records the cause and the place, after which LieStill pins him there
 * until the screen has moved past. HoldUp adds the visible tumble to Die. RunnerController reads
 * the life flag and the cause to end the run.
 */
#include "minigames/runner/RunnerPlayerController.h"

#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tweens.h"
#include "minigames/runner/FollowCamera.h"
#include "minigames/runner/RunnerController.h"

namespace Vorsa {
namespace {

constexpr float JumpTolerance = 0.1f;
constexpr float LowestY = -100;
/// How far beyond the screen's left edge a fallen robber is removed.
constexpr float RemovalMargin = 4;
constexpr float KeelOverSeconds = 1.5f;

} // namespace

void RunnerPlayerController::OnStart() {
    RunnerUnit::OnStart();
    _runnerController->AddUnit(*this);
}

void RunnerPlayerController::Jump(float x) {
    if (isLife) OrderJump(x - JumpTolerance);
}

void RunnerPlayerController::OnFixedStep() {
    if (isLife)
        Run();
    else
        LieStill();
}

void RunnerPlayerController::Run() {
    CheckGround();
    const bool tookOff = Move(RunFactor);

    const glm::vec2 velocity = m_Rigidbody2D->Velocity();
    // Upright on the ground. If he hangs motionless in the air without having just taken off,
    // rotation is released so that he can tip over.
    if (m_Grounded)
        m_Rigidbody2D->SetFreezeRotation(true);
    else if (!tookOff && velocity == glm::vec2(0))
        m_Rigidbody2D->SetFreezeRotation(false);

    // The order decides: a car wins over a fall, and either wins over the running clips.
    if (Touches(*m_WallCheck, m_WhatIsCar))
        HoldUp(HoldType::BY_CAR);
    else if (GetNode().Position().y < LowestY)
        Die(HoldType::BY_HOLE);
    else if (tookOff)
        ShowClip("jump_up");
    else if (m_Grounded)
        ShowClip("run_bag_right", true);
    else if (velocity.y != 0)
        ShowClip("jump_fly");
}

void RunnerPlayerController::LieStill() {
    ShowClip("idle_right");
    GetNode().SetPosition(_deathPoz);
    // With the screen's left edge at 50 he is removed below 46; UpdateGroup then drops his empty
    // reference.
    if (X() < FollowCamera::LeftEdge() - RemovalMargin) GetNode().Destroy();
}

void RunnerPlayerController::Die(Vorsa::HoldType cause) {
    isLife = false;
    _holdType = cause;
    _deathPoz = GetNode().Position();
}

void RunnerPlayerController::HoldUp(Vorsa::HoldType cause) {
    // Set before the life check, so a robber hit by a car and then passed by the officer counts as
    // caught by the police.
    _holdType = cause;
    if (!isLife) return;
    Die(cause);
    m_Rigidbody2D->SetVelocity({0, 0});
    m_Rigidbody2D->SetFreezeRotation(false);
    // A static body is no longer moved by forces or gravity, which leaves the turn to the tween.
    m_Rigidbody2D->SetType(Body::Type::Static);
    Tweens::Rotate(GetNode(), -90, KeelOverSeconds).SetEase(Ease::OutBounce);
    ShowClip("idle_right");
    if (_stars) _stars->Play();
}

} // namespace Vorsa
