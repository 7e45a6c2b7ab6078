/*
 * A robber's trip runs as a chain of callbacks. `Move` walks him out, `Mine` threatens and has the
 * bag thrown, `GetBag` fixes the load, `Return` walks him back, and `OnBagDropped` starts the next
 * trip or leaves him idle. `_inTransit` stays set along the whole chain and keeps a second trip
 * from starting. The money leaves through `_onMoveCompleted` at the "drop" event, while the last
 * clip is still playing.
 */
#include "location/workers/RobberController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/income/WorkerUtils.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Random.h"

namespace Vorsa {
namespace {

// The flying bag gets a track of its own, so that the idle loop can go on beneath it.
constexpr size_t BagTrack = 1;

} // namespace

void RobberController::OnCreated() {
    WorkerController::OnCreated();
    _skeletonAnimation->Signalled.Add(this, &RobberController::HandleEvent);
}

void RobberController::SetManager(std::shared_ptr<Manager> manager) {
    // Listeners run while the worker still holds the old manager; the pointer is moved away only
    // afterwards.
    OnManagerChanged(manager);
    WorkerController::SetManager(std::move(manager));
}

void RobberController::SetSpeedUp(bool speedUpEnabled) {
    WorkerController::SetSpeedUp(speedUpEnabled);
    // Sent after the base call, which is what sets `_speedRate`.
    OnSpeedRateChanged(_speedRate);
}

void RobberController::SetBonus(const std::shared_ptr<Bonus>& bonus) {
    OnBonusChanged(bonus);
    WorkerController::SetBonus(bonus);
}

void RobberController::SetPoints(Node& start, Node& end, Node* stop) {
    _startAnchor = &start;
    _endAnchor = &end;
    _stopAnchor = stop;
    GetNode().SetPosition(start.Position());
}

// Needs `Setup` to have run, since it reads the set-up's floor table; a number outside that table
// throws.
void RobberController::SetPremiumNumber(int number) {
    _premiumFloorNumber = number;
    _premiumType = _setup->PremiumFloorsSetup->PremiumFloorsData.at(static_cast<size_t>(number)).PremiumType;
    UpdateTimeScale();
}

float RobberController::GetWorkCycleDuration() const {
    return WorkerUtils::CalculateRobberyWorkCycleDuration(_premiumType, _moveDuration, _currentTimeScale,
                                                          _dropGrabDuration, _robberyDuration);
}

void RobberController::UpdateTimeScale() {
    _robberyDuration = CalculateRobberyDuration();
    WorkerController::UpdateTimeScale();
}

// The tap rate is not passed in, so tapping does not shorten the planned threat, only the walks
// and clips.
float RobberController::CalculateRobberyDuration() const {
    return WorkerUtils::CalculateRobberyDuration(*_workplace, _setup->RobberyDuration, _manager.get(),
                                                 BonusSpeedRatio(), _speedRate);
}

void RobberController::MakeMove(bool withRandom) {
    if (!MayRunByItself()) return;
    if (withRandom && !_inTransit)
        MoveFromRandomPosition();
    else
        Move(false);
}

// About half the time he starts on the way out, otherwise on the way back. The way back needs its
// load first, because the drop pays out whatever `_load` holds.
void RobberController::MoveFromRandomPosition() {
    if (Random::Range(0, 20) < 10) {
        UnsetBag();
        Move(true);
    } else {
        _load = CalculateLoad();
        Return(true);
    }
}

void RobberController::Move(bool withRandom) {
    if (std::exchange(_inTransit, true)) return;
    _skeletonAnimation->Loop("walk_gun_right");
    UnsetBag();
    const Tween walk = WalkTo(_endAnchor->LocalPosition().x, _moveDuration).OnComplete([this] {
        SetTapSpeedUp(false);
        StartRoutine(Mine());
    });
    if (withRandom) walk.Seek(Random::Range(0.0f, MaxHeadStartOut));
}

void RobberController::UnsetBag() {
    SetSlotsShown(_slots, false);
    _load = 0;
}

Routine RobberController::Mine() {
    _skeletonAnimation->Loop("idle_shot_right");
    HoldUpChanged(true);
    if (_robberyDuration > 0) co_await Seconds(_robberyDuration * 0.5f);

    PlaySoundInPosition("gold_up");
    Figure& figure = *_skeletonAnimation;
    // The bag flies for the second half of the robbery. The figure's own scale is divided out
    // because it applies on top: a 1 s clip, a 4 s robbery and a figure at 2 give 1 / (2 * 2) =
    // 0.25, which plays at 0.5 and lasts 2 s.
    const float timeScale = figure.ClipLength("bag_fly") / (_robberyDuration * 0.5f * figure.timeScale);
    const auto onCaught = [this] {
        _skeletonAnimation->Empty(BagTrack);
        HoldUpChanged(false);
        GetBag();
    };
    figure.Play("bag_fly", {.track = BagTrack, .timeScale = timeScale, .onComplete = onCaught});
    SetSlotsShown(_slots, true);
}

void RobberController::GetBag() {
    PlayGetBagSound();
    // Worked out at the catch, so an upgrade or bonus that came during the walk or the threat
    // still counts.
    _load = CalculateLoad();
    PlayBagClip("bag_grab_right", [this] {
        SetTapSpeedUp(false);
        OnGotBag();
    });
}

void RobberController::Return(bool withRandom) {
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->SetToSetupPose();
    _skeletonAnimation->Loop("walk_bag_left");
    if (withRandom) {
        SetSlotsShown(_slots, true);
        // `Move` was skipped on this path, so the flag is set here; otherwise a tap would start a
        // second trip over this one.
        _inTransit = true;
        GetNode().SetLocalPosition({_endAnchor->LocalPosition().x, GetNode().LocalPosition().y});
    }
    const Tween walk =
        WalkTo(_startAnchor->LocalPosition().x, _moveDuration).OnComplete([this] { OnReturnedToStart(); });
    if (withRandom) walk.Seek(Random::Range(0.0f, MaxHeadStartBack));
}

void RobberController::OnReturnedToStart() {
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->SetToSetupPose();
    PlayBagDropSound();
    // The tap's boost ends before `PlayBagClip` fits the clip to the figure's current time scale.
    SetTapSpeedUp(false);
    PlayBagClip("bag_drop_left", [this] { OnBagDropped(); });
}

void RobberController::OnBagDropped() {
    UnsetBag();
    // Cleared before `MakeMove`, because `Move` returns at once while it is set. Without a manager
    // or auto-run he then stays idle until tapped.
    _inTransit = false;
    _skeletonAnimation->Loop("idle_right");
    SetTapSpeedUp(false);
    MakeMove(false);
}

void RobberController::HandleEvent(std::string_view event) {
    SetTapSpeedUp(false);
    if (event == "shot") PlayShotSound();
    if (event != "drop") return;
    // The money is the floor's from here on, so a stop during the rest of the clip must not save it again.
    _onMoveCompleted(WorkerUtils::CalculateFiniteCapacity(_manager.get(), std::exchange(_load, 0)));
    Messenger::Broadcast(MessageKeys::RobberBagDropped);
}

void RobberController::PlayShotSound() const {
    const LocationType location = _workplace->LocationType;
    if (location == LocationType::City) PlaySoundInPosition("pistol", 0.05f);
    if (location == LocationType::Village || location == LocationType::Desert)
        PlaySoundInPosition("machine_gun", 0.075f);
}

} // namespace Vorsa
