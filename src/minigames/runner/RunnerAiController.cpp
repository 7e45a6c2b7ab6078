/*
 * Drives the officer in fixed steps: check the ground, steer, pick a clip, and bring him back
 * after a fall. Trigger contacts leave a jump order or a slow-down flag for later steps to act on.
 * HoldUp sets a flag that ends both the steering and the reaction to triggers.
 */
#include "minigames/runner/RunnerAiController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/runner/FollowCamera.h"

namespace Vorsa {
namespace {

constexpr float DropBackFactor = 1.1f;
constexpr float LowestY = -20;
constexpr float StreetY = -3.18f;
constexpr float StopSeconds = 1;

} // namespace

void RunnerAiController::OnCreated() {
    RunnerUnit::OnCreated();
    GetNode().Require<Collider>().TriggerEntered.Add(this, &RunnerAiController::OnTrigger);
}

void RunnerAiController::OnFixedStep() {
    CheckGround();
    if (_thievesCaught) return;

    // At a speed rate of 1 he aims for 11 instead of 11.5 units per second, losing half a unit
    // each second until the screen's edge catches up.
    Move(_needBack ? DropBackFactor : RunFactor);
    if (X() <= FollowCamera::LeftEdge()) _needBack = false;

    if (m_Grounded)
        ShowClip("run", true);
    else if (const float rise = m_Rigidbody2D->Velocity().y; rise != 0)
        ShowClip(rise > 0 ? "jump_fly" : "jump_down");

    if (GetNode().Position().y < LowestY) {
        // Clears the falling speed, so that he does not carry it to his new place on the street.
        m_Rigidbody2D->SetVelocity({0, 0});
        GetNode().SetPosition({FollowCamera::LeftEdge() - EntryMargin, StreetY});
    }
}

void RunnerAiController::OnTrigger(const Contact& contact) {
    if (_thievesCaught) return;
    const std::string& tag = contact.other->GetNode().Tag();
    if (tag == "JumpPoint") {
        OrderJump(X());
        ShowClip("jump_up");
    } else if (tag == "BackPoint") {
        _needBack = true;
    }
}

void RunnerAiController::HoldUp() {
    // Later calls return here, so the turn and the delayed sleep are started once.
    if (std::exchange(_thievesCaught, true)) return;
    m_Rigidbody2D->SetVelocity({0, 0});
    m_Rigidbody2D->SetFreezeRotation(true);
    ShowClip("jump_up");
    Tweens::Rotate(GetNode(), 0, StopSeconds);
    Invoke(StopSeconds, [this] { m_Rigidbody2D->Sleep(); });
}

} // namespace Vorsa
