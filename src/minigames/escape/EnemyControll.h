#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class PersController;
class UnitPicsCont;

/// How one kind of pursuer drives. Each pursuer draws its speed and its turning rate from the ranges.
struct EnemyParams {
    glm::vec2 EnemySpeedMinMax{0};
    glm::vec2 EnemyRotationMinMax{0};
    float enemyDriftRange = 0;
    float enemyDriftAngleSpeed = 0;
    /// Seconds until it gives up; 0 for never.
    float enemyLiveTime = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyParams, (),
                      (EnemySpeedMinMax, EnemyRotationMinMax, enemyDriftRange, enemyDriftAngleSpeed, enemyLiveTime))

/// A pursuer. It steers at the vehicle, and holds its last course while that is invisible.
class EnemyControll : public Component {
public:
    /// Switches it on at a place, facing the vehicle.
    void ReloadEnemy(const PersController& quarry, glm::vec2 position, const EnemyParams& params);
    void EnemyUpdate();
    /// Hides and silences it; it stays in play as a wreck for a while.
    void Wreck();

    bool IsWrecked() const { return death; }
    bool IsCleared() const { return waitAfterDeath >= 5; }
    UnitPicsCont& Car() const { return *upc; }

private:
    void CalculateTargtVector();
    void Drive();

    Ref<const PersController> _quarry;
    Ref<UnitPicsCont> upc;
    EnemyParams _params;
    float enemyBaseSpeed = 0;
    float enemyRotationSpeed = 0;
    float targetAngle = 180;
    float waitAfterDeath = 0;
    bool death = false;
    bool enemyCanMove = true;
};

} // namespace Vorsa
