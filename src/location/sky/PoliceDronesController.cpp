/*
 * Decides when drones may come and keeps their number up to the limit. Spawning opens once,
 * through a stored flag, at the start or on the purchase of a high enough floor. From then on a
 * spawn schedules the next one until the limit is reached, and the chain rests there until a
 * destroyed drone makes room. Drones are pooled: an exploded one is switched off after a delay and
 * its slot is taken again.
 */
#include "location/sky/PoliceDronesController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/scene/Random.h"
#include "location/LocationController.h"
#include "location/sky/PoliceDrone.h"
#include "location/sky/PoliceDronesSettings.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr int FloorsWithoutDrones = 2;
constexpr int OrdersPerDrone = 10;

const PoliceDronesSettings& Settings() { return *VorsaContext::SettingsHolder().PoliceDronesSettings; }

} // namespace

bool PoliceDronesController::IsDronesOpened() { return Context::DataHelper().GetLong(POLICE_DRONES_OPENED) == 1; }

void PoliceDronesController::OnEnabled() {
    Messenger::AddListener(MessageKeys::PoliceDroneDestroyed, this, &PoliceDronesController::OnDroneDestroyed);
}

void PoliceDronesController::OnDisabled() { Messenger::RemoveListeners(this); }

void PoliceDronesController::OnStart() {
    if (IsDronesOpened())
        RequestDroneSpawn();
    else if (LocationController::Instance()->RobberiesCount() > FloorsWithoutDrones)
        OpenDronesSpawning();
    else
        Messenger::AddListener(MessageKeys::RobberyPurchased, this, &PoliceDronesController::OnRobberyPurchased);
}

void PoliceDronesController::OnRobberyPurchased(Bundle& bundle) {
    if (bundle.Get<std::shared_ptr<Robbery>>(MessageKeys::RobberyPurchasedValue)->Number <= FloorsWithoutDrones) return;
    // Without this the purchase of the next floor would open spawning again and start a second
    // chain of spawns beside the first.
    Messenger::RemoveListener(MessageKeys::RobberyPurchased, this);
    OpenDronesSpawning();
}

void PoliceDronesController::OpenDronesSpawning() {
    Context::DataHelper().SetLong(POLICE_DRONES_OPENED, 1);
    RequestDroneSpawn();
}

void PoliceDronesController::RequestDroneSpawn() {
    const PoliceDronesSettings& settings = Settings();
    if (_currentDroneCount >= settings.PoliceDronesMaxCount) return;
    // The flag belongs to this controller and not to the save, so the first drone of every new
    // controller takes the first-drone range.
    const float delay = std::exchange(_isFirstDrone, false)
                            ? Random::Range(settings.FirstDroneMinSpawnTimeSec, settings.FirstDroneMaxSpawnTimeSec)
                            : Random::Range(settings.OtherDronesMinSpawnTimeSec, settings.OtherDronesMaxSpawnTimeSec);
    Invoke(delay, [this] { SpawnDrone(); });
}

void PoliceDronesController::SpawnDrone() {
    ++_currentDroneCount;
    // A drone that is still exploding has left the count but its node is active, so it isn't spare
    // and a new one may join the pool.
    const auto isSpare = [](const Ref<PoliceDrone>& drone) { return !drone->GetNode().IsActive(); };
    const auto index = static_cast<size_t>(std::ranges::find_if(_dronePool, isSpare) - _dronePool.begin());
    if (index == _dronePool.size())
        _dronePool.emplace_back(&Settings().DroneTemplate.Instantiate<PoliceDrone>(&GetNode()));

    PoliceDrone& drone = *_dronePool[index];
    // The place must be set before `Setup`, which times the entry flight by the distance from
    // here. Only x is mirrored: an offset of (8, 1) gives (8, 1) or (-8, 1) from the middle.
    drone.GetNode().SetPlacement({.at = GetBoxCenter() + _spawnOffset * glm::vec2(Random::Value() > 0.5 ? 1 : -1, 1)});
    drone.GetNode().SetActive(true);
    drone.Setup({_leftTopDronesMovementBoxPoint, _rightDownDronesMovementBoxPoint},
                static_cast<int>(index) * OrdersPerDrone);
    RequestDroneSpawn();
}

void PoliceDronesController::OnDroneDestroyed(Bundle& bundle) {
    StartRoutine(DisableDroneAfterDelay(bundle.Get<Ref<PoliceDrone>>(MessageKeys::PoliceDroneValue)));
    // Below the limit a spawn is already on its way.
    if (_currentDroneCount-- == Settings().PoliceDronesMaxCount) RequestDroneSpawn();
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait, after
// the message's bundle may be gone.
Routine PoliceDronesController::DisableDroneAfterDelay(Ref<PoliceDrone> drone) {
    co_await Seconds(Settings().DroneDestroyingDelay);
    drone->GetNode().SetActive(false);
}

} // namespace Vorsa
