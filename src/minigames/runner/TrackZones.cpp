/*
 * Lets pieces of track react to what enters their sensor. The base class subscribes to the
 * collider beside it once it is created and passes the other body's node to `OnEntered`, where
 * each kind of zone decides whether the visitor concerns it. Coins judge by layer, the two dead
 * zones by the presence of a robber's controller.
 */
#include "minigames/runner/TrackZones.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerPlayerController.h"

namespace Vorsa {

void TrackZone::OnCreated() {
    GetNode().Require<Collider>().TriggerEntered.Add(
        this, [this](const Contact& contact) { OnEntered(contact.other->GetNode()); });
}

void TrackZone::ShowEffect(glm::vec2 position) const {
    if (!_effect) return;
    // It stays inactive until it is placed, so it never starts at the template's own position.
    Node& effect = _effect.InstantiateInactive();
    effect.SetPosition(position);
    effect.SetActive(true);
}

void CoinController::OnEntered(Node& visitor) {
    // A coin already doomed pays nothing more if another contact arrives.
    if (visitor.layer != RunnerPlayerController::Layer || GetNode().IsDoomed()) return;
    Find<RunnerController>()->AddMoney();
    Context::SoundPlayer().PlaySound("coin", MasterMixerGroup::SFX, 0.3f);
    ShowEffect(GetNode().Position());
    GetNode().Destroy();
}

void DeadZoneController::OnEntered(Node& visitor) {
    auto* robber = visitor.Get<RunnerPlayerController>();
    if (!robber) return;
    robber->HoldByHole();
    ShowEffect(visitor.Position());
    robber->DisableUnit();
}

void PlatformDeadZoneController::OnEntered(Node& visitor) {
    if (visitor.Get<RunnerPlayerController>()) visitor.Require<Body>().SetFreezeRotation(false);
}

} // namespace Vorsa
