#pragma once

#include "minigames/escape/TrapScr.h"

#include <span>

namespace Vorsa {

namespace Escape {
class Audio;
}

/// The endless town: four equal tiles, its children, which jump by whole tiles to stay under the camera. They carry
/// the same traps slot for slot, so a jump shows nothing.
class RoadMap : public Component {
public:
    static constexpr float TileSize = 2999;

    void Follow(glm::vec2 camera);
    /// Draws a new kind for every trap slot, or only for those that are out of sight.
    void ChangeBlockPics(bool totalChange);
    /// The traps, by slot, of the tile that a car is on.
    std::span<const Ref<TrapScr>> TrapsAt(glm::vec2 car, float distanceToHit) const;
    void DestroyTrapNum(size_t slot);

private:
    void OnCreated() override;
    bool IsInSight(size_t slot) const;

    std::vector<TrapTypes> trapProps;
    Ref<Escape::Audio> _audio;

    /// Lower left, lower right, upper left, upper right.
    std::array<std::vector<Ref<TrapScr>>, 4> _tiles;
    glm::vec2 _camera{0};

    BOOST_DESCRIBE_CLASS(RoadMap, (Component), (), (), (trapProps, _audio))
};

} // namespace Vorsa
