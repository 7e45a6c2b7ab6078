/*
 * Keeps four tiles of traps under the camera and gives traps new kinds out of sight. A slot number
 * means the same trap in all four tiles, so whatever changes one copy must change the others.
 */
#include "minigames/escape/RoadMap.h"

#include "engine/scene/Random.h"
#include "minigames/escape/Audio.h"
#include "minigames/escape/GD.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float SightDistance = GD::scH + 100;

} // namespace

void RoadMap::OnCreated() {
    for (size_t tile = 0; tile < _tiles.size(); ++tile)
        for (TrapScr* trap : GetNode().Child(tile).GetAllInChildren<TrapScr>()) _tiles[tile].emplace_back(trap);
}

void RoadMap::Follow(glm::vec2 camera) {
    _camera = camera;
    const glm::vec2 viewCorner = camera - glm::vec2(GD::Current().sW, GD::Current().sH) / 2.0f;
    // The map begins 0.2 to 1.2 tiles before the view's corner, which leaves at least 0.8 of a
    // tile, about 2399 units, beyond it.
    const glm::vec2 corner = glm::ceil(viewCorner / TileSize - 1.2f) * TileSize;
    if (corner == GetNode().At()) return;
    GetNode().SetAt(corner);
    ChangeBlockPics(false);
}

bool RoadMap::IsInSight(size_t slot) const {
    // One visible copy is enough to keep the slot, as a new kind would go to all four.
    return std::ranges::any_of(_tiles, [&](const auto& traps) {
        return glm::distance(traps.at(slot)->GetNode().Position(), _camera) <= SightDistance;
    });
}

void RoadMap::ChangeBlockPics(bool totalChange) {
    for (size_t slot = 0; slot < _tiles[0].size(); ++slot) {
        if (!totalChange && IsInSight(slot)) continue;
        const auto kind = static_cast<size_t>(Random::Range(0, static_cast<int>(trapProps.size())));
        for (const auto& traps : _tiles) traps.at(slot)->ReloadTrap(kind, trapProps.at(kind));
    }
}

std::span<const Ref<TrapScr>> RoadMap::TrapsAt(glm::vec2 car, float distanceToHit) const {
    const glm::vec2 onMap = car - GetNode().Position();
    // The border shifts by the hit distance: at 100, a car at (3060, 3000) on the map counts as
    // lower right, index 1.
    return _tiles[(onMap.y - distanceToHit >= TileSize ? 2u : 0u) +
                  (onMap.x - distanceToHit / 2 >= TileSize ? 1u : 0u)];
}

void RoadMap::DestroyTrapNum(size_t slot) {
    bool heard = false;
    // `|=` does not short-circuit, so every copy is destroyed, while the sound plays once.
    for (const auto& traps : _tiles) heard |= traps.at(slot)->DestroyTrap();
    const size_t kind = _tiles[0][slot]->Kind();
    if (heard) _audio->PlaySnd(kind == 0 || kind == 3 ? Escape::Bank::SoftTrap : Escape::Bank::HardTrap);
}

} // namespace Vorsa
