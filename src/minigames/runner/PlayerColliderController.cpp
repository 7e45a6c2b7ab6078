/*
 * Recruits a waiting robber in stages. His controller is disabled at creation; a robber who
 * touches the sensor is remembered, and each frame compares that robber's x with the sensor's.
 * Once he is past, a delayed call frees the waiting one from the track and enables his controller.
 */
#include "minigames/runner/PlayerColliderController.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerPlayerController.h"

namespace Vorsa {
namespace {

constexpr float SecondsPerRobberAhead = 0.045f;

} // namespace

void PlayerColliderController::OnCreated() {
    TrackZone::OnCreated();
    _playerController->SetEnabled(false);
}

void PlayerColliderController::OnEntered(Node& visitor) {
    if (visitor.layer == RunnerPlayerController::Layer) _otherObject = &visitor;
}

void PlayerColliderController::OnFrame() {
    // The flag lets the delayed start be scheduled once, although the position test stays true in
    // later frames.
    if (_isLeft || !_otherObject || _otherObject->Position().x <= GetNode().Position().x) return;
    _isLeft = true;
    // The delay grows with the group: four robbers give 4 * 0.045 = 0.18 seconds.
    Invoke(static_cast<float>(Find<RunnerController>()->UnitCount()) * SecondsPerRobberAhead,
           [this] { StartMoving(); });
}

void PlayerColliderController::StartMoving() {
    GetNode().Require<Collider>().SetEnabled(false);
    Node& robber = _playerController->GetNode();
    // His stretch of track is destroyed once it is behind the camera.
    robber.SetParent(nullptr, true);
    robber.Require<Figure>().Loop("run_bag_right");
    _playerController->SetEnabled(true);
    Context::SoundPlayer().PlaySound("pop", MasterMixerGroup::SFX, 0.4f);
    ShowEffect(GetNode().Position());
}

} // namespace Vorsa
