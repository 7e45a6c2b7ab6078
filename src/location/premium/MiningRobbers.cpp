/*
 * Fills in the work step between the walk out and the walk back. Each Mine() first reports the
 * start of the robbery through _onRobberyStarted, then plays its clips; GrabBag() later takes the
 * cycle on. The dealer also breaks his walk out with a stop.
 */
#include "location/premium/MiningRobbers.h"

#include "engine/figure/Figure.h"

namespace Vorsa {
namespace {

constexpr size_t MoneyTrack = 1;

} // namespace

void RoomRobberController::Mine() {
    _onRobberyStarted();
    Figure& figure = *_skeletonAnimation;
    // A 3 s clip in a 6 s robbery, with the figure at 2, gets 3 / (6 * 2) = 0.25; times the
    // figure's 2 that is 0.5, which fills the 6 s.
    figure.Play("torment", {.timeScale = figure.ClipLength("torment") / (_robberyDuration * figure.timeScale)});
}

void DealerRobberController::MoveToEndPos() {
    _skeletonAnimation->Loop(WalkRightAnimName());
    // The two shares must add up to 1 if both legs are to take _moveDuration: 10 s splits into 6
    // and 4.
    WalkTo(_stopAnchor->LocalPosition().x, _moveDuration * _moveToGanjaMult).OnComplete([this] {
        PlayBagClip("get_ganja", [this] { CarryPlantToBuyer(); });
    });
}

void DealerRobberController::CarryPlantToBuyer() {
    _skeletonAnimation->Loop("walk_ganja_right");
    WalkTo(_endAnchor->LocalPosition().x, _moveDuration * _moveToEndMult).OnComplete([this] { Mine(); });
}

void DealerRobberController::Mine() {
    _onRobberyStarted();
    PlayBagClip("gets_money_in", [this] { _skeletonAnimation->Play("gets_money_idle"); });
}

void DealerRobberController::GrabBag() {
    PremiumMiningRobberController::GrabBag();
    PlayBagClip("money_in_bag", {}, MoneyTrack);
}

void DealerRobberController::DropBag() {
    // The bag clip runs on its own track, so it has to be emptied before the base starts the drop
    // clip.
    _skeletonAnimation->Empty(MoneyTrack);
    _skeletonAnimation->SetToSetupPose();
    PremiumMiningRobberController::DropBag();
}

} // namespace Vorsa
