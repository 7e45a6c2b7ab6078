/*
 * Runs the player's vehicle through its states: a delay before the start, driving, and a short
 * wait after death before it is hidden. `PersUpdate` advances all of it, one call a frame, and
 * needs a vehicle from `SetPers` first. Waiting and finished vehicles are left as they are.
 */
#include "minigames/escape/PersController.h"

#include "engine/render/Image.h"
#include "minigames/escape/GD.h"
#include "minigames/escape/Joystick.h"
#include "minigames/escape/RoadMap.h"
#include "minigames/escape/Steering.h"
#include "minigames/escape/UnitPicsCont.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// How much the speed factor can change in a second.
constexpr float AccelRate = 10;

} // namespace

void PersController::SetPers(UnitPicsCont& vehicle) {
    upc = &vehicle;
    vehicle.GetNode().SetScale(persScale);
    vehicle.ShowBasePic();
    currentPosition = vehicle.GetNode().Position();
    // Needs `currentPosition` from the line above, or the camera and map would stay at the old
    // vehicle's place.
    MoveBackground();
}

void PersController::SetTable(Image& cargo) {
    table = &cargo;
    cargo.picture = state == State::MOVING ? tableWithoutBags : tableWithBags;
}

void PersController::StartMove() {
    targetAngle = accelTimer = bonusRotationTimer = shildTimer = 0;
    currentAccel = 1;
    startDelayTimer = startDelayDuration;
    waitAfterDeath = 1;
    state = State::STARTING;
    // A finger still down from before must not steer the new run.
    joystick->Release();
}

void PersController::PersUpdate() {
    if (state == State::STARTING) {
        if ((startDelayTimer -= Time::Delta()) <= 0) PullAway();
    } else if (state == State::MOVING) {
        // Without a push the last target stays, so the vehicle finishes its turn.
        if (joystick->IsHeld()) targetAngle = Steering::HeadingOf(joystick->Axes());
        UpdatePickUps();
        Move();
        Drift();
        MoveBackground();
    } else if (state == State::DEAD && waitAfterDeath > 0) {
        if ((waitAfterDeath -= Time::Delta()) <= 0) upc->GetNode().SetActive(false);
    }
}

void PersController::PullAway() {
    state = State::MOVING;
    if (table) table->picture = tableWithoutBags;
    upc->SetLean(UnitPicsCont::Lean::Straight);
}

void PersController::UpdatePickUps() {
    for (float* timer : {&bonusRotationTimer, &accelTimer, &shildTimer})
        *timer = std::max(*timer - Time::Delta(), 0.0f);
    const float targetAccel = accelTimer > 0 ? persAccelCoef : 1;
    const float step = AccelRate * Time::Delta();
    // Moves towards the target without passing it. With frames of 0.02 s the step is 0.2, so a
    // rise from 1 to 1.5 goes 1.2, 1.4, 1.5.
    currentAccel = std::clamp(targetAccel, currentAccel - step, currentAccel + step);
    upc->SetAlpha(IsInvisible() ? 0.5f : 1);
}

void PersController::Move() {
    const PersParams& params = persParams.at(GD::Current().curPers);
    Node& vehicle = upc->GetNode();
    const float turnRate = params.persRotationSpeed + (bonusRotationTimer > 0 ? bonusRotationSpeed : 0);
    // The turn slows as it nears its target: at a rate of 2 and a frame of 0.02 s, 4% of the
    // remaining angle is made, 3.6 of 90 degrees.
    upc->SetHeading(Steering::TurnTowards(vehicle.Rotation(), targetAngle, turnRate * Time::Delta()));
    prevPosition = vehicle.Position();
    currentPosition =
        prevPosition + Steering::Forward(vehicle.Rotation()) * params.persBaseSpeed * currentAccel * Time::Delta();
    vehicle.SetPosition(currentPosition);
}

void PersController::Drift() {
    // Measured after the move, so it is the turn still to come; positive means left. A range of
    // 0.5 with 40 degrees left to turn gives a tilt of 20.
    const float drift = persDriftRange * Steering::Difference(upc->GetNode().Rotation(), targetAngle);
    upc->Tilt(drift, persDriftAngleSpeed * Time::Delta());
    upc->SetLean(UnitPicsCont::LeanFor(drift, persChangePicAngle));
}

void PersController::MoveBackground() {
    GetNode().SetPosition(currentPosition);
    fon->Follow(currentPosition);
}

void PersController::CreateShopData() const {
    GD& data = GD::Current();
    data.persSpeed.clear();
    data.persManevr.clear();
    // Rates a vehicle by its lead over the first, which itself gets 0. A speed of 260 against 200,
    // in units of 25, is 2.4 and shows as 3.
    const auto lead = [](float own, float first, float unit) {
        return static_cast<int>(std::ceil((own - first) / unit));
    };
    for (const PersParams& params : persParams) {
        data.persSpeed.push_back(lead(params.persBaseSpeed, persParams[0].persBaseSpeed, persSpeedShopGameCoef));
        data.persManevr.push_back(
            lead(params.persRotationSpeed, persParams[0].persRotationSpeed, persRotatShopgameCoef));
    }
}

} // namespace Vorsa
