/*
 * Steers a pursuer at its quarry, frame by frame, until its time runs out or it is wrecked.
 * ReloadEnemy must come first, as it sets the quarry and the car pictures that the other methods
 * use. It also resets the state of an earlier life, so the same object can serve again.
 */
#include "minigames/escape/EnemyControll.h"

#include "engine/scene/Random.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/Steering.h"
#include "minigames/escape/UnitPicsCont.h"

namespace Vorsa {
namespace {

constexpr float DriftPictureAngle = 15;

} // namespace

void EnemyControll::ReloadEnemy(const PersController& quarry, glm::vec2 position, const EnemyParams& params) {
    _quarry = &quarry;
    _params = params;
    enemyBaseSpeed = Random::Range(params.EnemySpeedMinMax.x, params.EnemySpeedMinMax.y);
    enemyRotationSpeed = Random::Range(params.EnemyRotationMinMax.x, params.EnemyRotationMinMax.y);
    death = false;
    waitAfterDeath = 0;
    enemyCanMove = true;

    Node& node = GetNode();
    node.SetPosition(position);
    // The position must be set by now, because the heading is measured from it.
    CalculateTargtVector();
    node.SetRotation(targetAngle);
    node.SetActive(true);
    upc = &node.Require<UnitPicsCont>();
    upc->Tilt(0, 1);
    upc->StartEffects(true);
}

void EnemyControll::CalculateTargtVector() {
    if (!_quarry->IsInvisible()) targetAngle = Steering::HeadingOf(_quarry->CurrentPosition() - GetNode().Position());
}

void EnemyControll::EnemyUpdate() {
    // A wreck no longer moves; it just gathers the time that IsCleared compares with 5 seconds.
    if (death) {
        waitAfterDeath += Time::Delta();
        return;
    }
    if (enemyCanMove) Drive();
    // A live time of 0 fails the first test, so it never counts down. Once a positive time has run
    // out, the same test keeps this block from running again.
    if (_params.enemyLiveTime > 0 && (_params.enemyLiveTime -= Time::Delta()) <= 0) {
        enemyCanMove = false;
        upc->SetLean(UnitPicsCont::Lean::Straight);
        upc->StartEffects(false);
    }
}

void EnemyControll::Drive() {
    Node& node = GetNode();
    CalculateTargtVector();
    upc->SetHeading(Steering::TurnTowards(node.Rotation(), targetAngle, enemyRotationSpeed * Time::Delta()));
    node.SetPosition(node.Position() + Steering::Forward(node.Rotation()) * enemyBaseSpeed * Time::Delta());
    // The wider the angle still to be turned, the stronger the drift: a range of 0.5 and a gap of
    // 30 degrees give 15.
    const float drift = _params.enemyDriftRange * Steering::Difference(node.Rotation(), targetAngle);
    upc->Tilt(drift, _params.enemyDriftAngleSpeed * Time::FixedStep);
    upc->SetLean(UnitPicsCont::LeanFor(drift, DriftPictureAngle));
}

void EnemyControll::Wreck() {
    death = true;
    upc->StartEffects(false);
    upc->StopSounds();
}

} // namespace Vorsa
