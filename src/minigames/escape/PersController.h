#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class Joystick;
class RoadMap;
class UnitPicsCont;

/// Drives the player's vehicle, which never stops and keeps turning to the last direction of the joystick. It sits on
/// the camera's node, and keeps that and the road map under the vehicle. Its state outlasts a change of vehicle.
class PersController : public Component {
public:
    enum class State { WAITING = 1, STARTING, MOVING, DEAD, FINISHED };
    struct PersParams {
        /// Units a second.
        float persBaseSpeed = 0;
        /// The share of the remaining turn that it makes in a second.
        float persRotationSpeed = 0;
        BOOST_DESCRIBE_CLASS(PersParams, (), (persBaseSpeed, persRotationSpeed), (), ())
    };

    void SetPers(UnitPicsCont& vehicle);
    /// The picture of the cargo that waits to be loaded.
    void SetTable(Image& cargo);
    void StartMove();
    void PersUpdate();
    void Die() { state = State::DEAD; }
    void Finish() { state = State::FINISHED; }
    /// Stands the vehicle still until the next start.
    void Park() { state = State::WAITING; }

    /// Each restarts its time.
    void Accelerate() { accelTimer = persAccelTime; }
    void RaiseShield() { shildTimer = shieldTime; }
    void SharpenTurns() { bonusRotationTimer = bonusRotationSpeedTime; }
    bool IsInvisible() const { return shildTimer > 0; }

    UnitPicsCont* Vehicle() const { return upc.Get(); }
    State CurrentState() const { return state; }
    glm::vec2 CurrentPosition() const { return currentPosition; }
    /// Before the last move.
    glm::vec2 PrevPosition() const { return prevPosition; }
    /// Fills the shop's numbers in `GD`.
    void CreateShopData() const;

    float persScale = 1;

private:
    void PullAway();
    void UpdatePickUps();
    void Move();
    void Drift();
    void MoveBackground();

    /// By vehicle number.
    std::vector<PersParams> persParams;
    /// Degrees of tilt for each degree still to be turned.
    float persDriftRange = 0;
    float persDriftAngleSpeed = 0;
    /// The tilt from which a drift shows.
    float persChangePicAngle = 15;
    float persAccelCoef = 1;
    float persAccelTime = 0;
    float bonusRotationSpeed = 0;
    float bonusRotationSpeedTime = 0;
    float shieldTime = 0;
    float persSpeedShopGameCoef = 1;
    float persRotatShopgameCoef = 1;
    float startDelayDuration = 0;
    Ref<Joystick> joystick;
    Ref<RoadMap> fon;
    Picture tableWithBags;
    Picture tableWithoutBags;

    Ref<UnitPicsCont> upc;
    Ref<Image> table;
    State state = State::WAITING;
    glm::vec2 currentPosition{0};
    glm::vec2 prevPosition{0};
    float targetAngle = 0;
    float currentAccel = 1;
    /// The seconds that each has left.
    float accelTimer = 0;
    float bonusRotationTimer = 0;
    float shildTimer = 0;
    float startDelayTimer = 0;
    float waitAfterDeath = 0;

    BOOST_DESCRIBE_CLASS(PersController, (Component), (persScale), (),
                         (persParams, persDriftRange, persDriftAngleSpeed, persChangePicAngle, persAccelCoef,
                          persAccelTime, bonusRotationSpeed, bonusRotationSpeedTime, shieldTime, persSpeedShopGameCoef,
                          persRotatShopgameCoef, startDelayDuration, joystick, fon, tableWithBags, tableWithoutBags))
};

} // namespace Vorsa
