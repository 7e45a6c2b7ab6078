/*
 * Walks a robber through a door to the loot and back, as a chain in which each walk's completion
 * starts the next stage. Move leads to BankStepOver and the bag, OnGotBag to MoveFromBank, and
 * BankStepOverBack to the base class's end of the trip. The _inTransit flag, set at the start,
 * keeps a second trip from beginning meanwhile. The record's skin number picks both the figure's
 * look and its sounds.
 */
#include "location/workers/BankRobberController.h"

#include "economy/records/Workplace.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Random.h"

namespace Vorsa {
namespace {

/// How far from the door he starts to step over its sill.
constexpr float DoorApproach = 1;

struct LootSounds {
    std::string_view grab;
    std::string_view drop;
};

LootSounds SoundsOf(int skinNumber) {
    switch (skinNumber) {
    case 1: return {"jewelry 2", "jewelry 2"};
    case 2: return {"gold bar", "gold bar"};
    case 3: return {"jewelry 1", "jewelry 3 falling"};
    // Other skins get empty sound names.
    default: return {};
    }
}

} // namespace

void BankRobberController::Setup(const WorkplaceSetup& setup, std::shared_ptr<Workplace> workplace) {
    // The base goes first, because SkinNumber reads the workplace it stores.
    RobberController::Setup(setup, std::move(workplace));
    SetSkin();
}

// The workplace must be a Robbery; for another type the cast throws std::bad_cast.
int BankRobberController::SkinNumber() const { return dynamic_cast<const Robbery&>(*_workplace).SkinNumber; }

void BankRobberController::SetSkin() const {
    const std::string skin = "gold_" + std::to_string(SkinNumber());
    // A figure that lacks this skin keeps the one it has.
    if (_skeletonAnimation->Data().FindSkin(skin)) _skeletonAnimation->SetSkin(skin);
}

void BankRobberController::Move(bool withRandom) {
    if (std::exchange(_inTransit, true)) return;
    UnsetBag();
    // With the stop anchor at x 5, the step over the sill starts at 4 on the way out and at 6 on
    // the way back.
    const Tween walk = WalkTo(_stopAnchor->LocalPosition().x - DoorApproach, _moveDuration * 0.5f);
    walk.OnComplete([this] { BankStepOver(); });
    // A random head start keeps robbers who set off together from walking in step.
    if (withRandom) walk.Seek(Random::Range(0.0f, MaxHeadStartOut));
    _skeletonAnimation->Loop("walk_right");
}

void BankRobberController::BankStepOver() {
    _skeletonAnimation->Play("walk_door_right");
    _skeletonAnimation->Queue("walk_right", {.loop = true});
    WalkTo(_endAnchor->LocalPosition().x, _moveDuration * 0.5f).OnComplete([this] {
        SetTapSpeedUp(false);
        _skeletonAnimation->Loop("idle_right");
        // Brings back the bag, which UnsetBag has hidden.
        _skeletonAnimation->SetToSetupPose();
        GetBag();
    });
}

void BankRobberController::MoveFromBank() {
    // Set outright, without Move's test, since this is the second half of a trip already under
    // way.
    _inTransit = true;
    WalkTo(_stopAnchor->LocalPosition().x + DoorApproach, _moveDuration * 0.5f).OnComplete([this] {
        BankStepOverBack();
    });
    _skeletonAnimation->Loop("walk_bag_left");
}

void BankRobberController::BankStepOverBack() {
    _skeletonAnimation->Play("walk_bag_door_left");
    _skeletonAnimation->Queue("walk_bag_left", {.loop = true});
    WalkTo(_startAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { OnReturnedToStart(); });
}

void BankRobberController::UnsetBag() {
    RobberController::UnsetBag();
    _skeletonAnimation->SetSlotPiece("bag", "none");
}

void BankRobberController::PlayGetBagSound() const { PlaySoundInPosition(SoundsOf(SkinNumber()).grab); }
void BankRobberController::PlayBagDropSound() const { PlaySoundInPosition(SoundsOf(SkinNumber()).drop); }

} // namespace Vorsa
