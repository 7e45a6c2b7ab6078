/*
 * Sends a carrier between two anchors: Move walks him out, Take loads him, Return walks him back,
 * and Arrive reports the load and sets it to 0. Each step starts from the end of the one before.
 * With a bag, Drop finishes the round after the clip; without one, Arrive does so directly. Either
 * way MakeMove then tries the next round.
 */
#include "location/workers/DeliveryManController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/income/WorkerUtils.h"
#include "engine/figure/Figure.h"
#include "location/workplaces/CollectingController.h"

namespace Vorsa {

void DeliveryManController::OnCreated() {
    WorkerController::OnCreated();
    SetSlotsShown(_slots, false);
}

void DeliveryManController::SetPoints(Node& startAnchor, Node& endAnchor) {
    _startAnchor = &startAnchor;
    _endAnchor = &endAnchor;
    GetNode().SetPosition(startAnchor.Position());
}

void DeliveryManController::SetCollectingController(CollectingController* collectingController) {
    _collectingController = collectingController;
    // Starts at once if money is waiting. A null controller is accepted, as MakeMove tests for it.
    MakeMove(false);
}

void DeliveryManController::MakeMove(bool) {
    if (_manager && _collectingController && _collectingController->HasMoney()) Move();
}

void DeliveryManController::Move() {
    if (std::exchange(_inTransit, true)) return;
    WalkTo(_endAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { StartRoutine(Take()); });
    Walk("walk", false);
    SetSlotsShown(_slots, false);
}

Routine DeliveryManController::Take() {
    SetTapSpeedUp(false);
    _load = _collectingController->GiveMoney(CalculateLoad());
    _withBag = _load > 0;
    if (_withBag) {
        PlayBagClip("grab_left");
        PlaySoundInPosition("gold_up");
        SetSlotsShown(_slots, true);
        float hurry = 1;
        for (const auto& bonus : _bonuses) hurry += bonus->SpeedRatio;
        // A base of 1.2 seconds, two bonuses of 0.5 and a speed rate of 1.5 give 1.2 / (2 * 1.5) =
        // 0.4 seconds. Empty-handed, he turns back without this wait.
        co_await Seconds(_dropGrabDuration / (hurry * _speedRate));
    }
    Return();
}

void DeliveryManController::Return() {
    // The empty walk reuses the outward clip, flipped; the walk with the bag has a clip of its
    // own.
    Walk(_withBag ? "walk_bag" : "walk", !_withBag);
    WalkTo(_startAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { Arrive(); });
}

void DeliveryManController::Arrive() {
    SetTapSpeedUp(false);
    if (_withBag) {
        PlaySoundInPosition("gold_down");
        PlayBagClip("drop_right", [this] { StartRoutine(Drop()); });
    } else {
        _skeletonAnimation->Loop("idle_right");
        _inTransit = false;
        MakeMove(false);
    }
    _onMoveCompleted(WorkerUtils::CalculateFiniteCapacity(_manager.get(), std::exchange(_load, 0)));
}

Routine DeliveryManController::Drop() {
    SetTapSpeedUp(false);
    // Cleared before the wait, so Move can already start him again; the MakeMove below then has no
    // effect.
    _inTransit = false;
    _skeletonAnimation->Loop("idle_left");
    // Fills up what the clip left: with 1.5 seconds and a clip of 1.0, he waits 0.5. A longer clip
    // means no wait.
    if (const float rest = _dropGrabDuration - _skeletonAnimation->ClipLength("drop_right"); rest > 0)
        co_await Seconds(rest);
    SetSlotsShown(_slots, false);
    Messenger::Broadcast(MessageKeys::DeliveryManBagDropped);
    MakeMove(false);
}

void DeliveryManController::Walk(std::string_view clip, bool mirrored) const {
    _skeletonAnimation->mirrored = mirrored;
    _skeletonAnimation->Loop(clip);
}

} // namespace Vorsa
