/*
 * Spawns traps as the camera descends. StartMove sets the first height to reach, and frames then
 * recycle the traps left behind, make one when that height is reached, and draw the next height 4
 * to 8 units lower. Pausing stops both this and the live traps' tweens.
 */
#include "minigames/flying/FODTrapController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "minigames/flying/FODTraps.h"

namespace Vorsa {
namespace {

constexpr float MAX_ALIVE_DISTANCE = 20;
constexpr float SpawnDepth = 12;

} // namespace

void FODTrapController::OnStart() {
    for (const Template& trap : _trapObjects) _trapPools.emplace_back(trap, GetNode());
}

float FODTrapController::CameraY() const { return Camera::Main()->GetNode().Position().y; }

void FODTrapController::StartMove() { _nextTrapCameraY = CameraY() - Random::Range(6.0f, 10.0f); }

void FODTrapController::ResetTraps() {
    for (auto& pool : _trapPools) pool.RetireAll();
}

void FODTrapController::SetPaused(bool paused) {
    _paused = paused;
    for (const auto& pool : _trapPools)
        for (const auto& trap : pool.Live()) trap->SetPaused(paused);
}

void FODTrapController::OnFrame() {
    if (_paused) return;
    const float cameraY = CameraY();
    for (auto& pool : _trapPools)
        pool.RetireIf([&](const FODTrap& trap) { return trap.GetNode().Position().y - cameraY >= MAX_ALIVE_DISTANCE; });
    if (!_nextTrapCameraY || cameraY > *_nextTrapCameraY) return;
    GenerateTrap();
    _nextTrapCameraY = cameraY - Random::Range(4.0f, 8.0f);
}

void FODTrapController::GenerateTrap() {
    auto& pool = Random::Pick(_trapPools);
    const float y = CameraY() - SpawnDepth;
    // With the camera at -10 the trap would lie at -22, so a bottom of -20 prevents it. The caller
    // still moves the next height on.
    if (y < _bottom) return;
    Node& trap = pool.Take().GetNode();
    trap.SetPosition({trap.Position().x, y});
    // Comes after the placing, because traps read their position when they are enabled and keep
    // this height.
    trap.SetActive(true);
}

} // namespace Vorsa
