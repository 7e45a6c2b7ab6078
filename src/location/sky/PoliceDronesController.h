#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Bundle;
class PoliceDrone;

/// Sends police drones over a location, one at a time up to a limit, once any location has had a third floor.
class PoliceDronesController : public Component {
public:
    static constexpr char POLICE_DRONES_OPENED[] = "police_drones_opened";

    static bool IsDronesOpened();

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void OnRobberyPurchased(Bundle& bundle);
    void OpenDronesSpawning();
    void RequestDroneSpawn();
    void SpawnDrone();
    void OnDroneDestroyed(Bundle& bundle);
    static Routine DisableDroneAfterDelay(Ref<PoliceDrone> drone);
    glm::vec2 GetBoxCenter() const {
        return (_leftTopDronesMovementBoxPoint + _rightDownDronesMovementBoxPoint) * 0.5f;
    }

    /// In this node's coordinates.
    glm::vec2 _leftTopDronesMovementBoxPoint{0};
    glm::vec2 _rightDownDronesMovementBoxPoint{0};
    /// From the middle of the box; drones come from either side.
    glm::vec2 _spawnOffset{0};

    std::vector<Ref<PoliceDrone>> _dronePool;
    int _currentDroneCount = 0;
    bool _isFirstDrone = true;

    BOOST_DESCRIBE_CLASS(PoliceDronesController, (Component), (), (),
                         (_leftTopDronesMovementBoxPoint, _rightDownDronesMovementBoxPoint, _spawnOffset))
};

} // namespace Vorsa
