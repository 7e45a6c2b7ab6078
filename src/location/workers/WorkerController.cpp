/*
 * Every change of manager, bonus or speed-up ends in `UpdateTimeScale`, which recomputes the
 * durations and pushes one time scale to the figure and to the node's tweens. `Setup` has to come
 * before those changes, because the calculations dereference both the set-up and the record.
 * `OnCreated` has to come earlier still, as it finds the figure that receives the scale.
 * Subclasses build their trips from `WalkTo` and `PlayBagClip`, which read the values cached here.
 */
#include "location/workers/WorkerController.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/Messenger.h"
#include "economy/income/WorkerUtils.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplaceSetup.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "story/tutorial/TutorialModule.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float SpeedUpRate = 2;

struct TutorialSignals {
    std::string_view interacted;
    std::string_view workComplete;
};

const TutorialSignals& SignalsOf(const Workplace& workplace) {
    using namespace TutorialMessageKeys;
    // Indexed by the numeric value of the workplace's kind, so the rows must keep that order and a
    // new kind needs a row of its own.
    static constexpr TutorialSignals ByKind[] = {{TutorialRobberyInteracted, TutorialRobberyWorkComplete},
                                                 {TutorialCollectorInteracted, TutorialCollectingWorkComplete},
                                                 {TutorialDeliveryInteracted, TutorialDeliveringWorkComplete}};
    return ByKind[static_cast<size_t>(workplace.Kind())];
}

void TellTutorial(std::string_view signal, const Workplace& workplace) {
    Messenger::Broadcast(signal, Bundle().Set(TutorialBundleKeys::StageNumber, workplace.Number));
}

} // namespace

void WorkerController::OnCreated() { _skeletonAnimation = GetNode().GetInChildren<Figure>(); }

void WorkerController::Setup(const WorkplaceSetup& setup, std::shared_ptr<Workplace> workplace) {
    _setup = &setup;
    _workplace = std::move(workplace);
    _onMoveCompleted.Add(this, &WorkerController::OnWorkComplete);
    UpdateTimeScale();
}

void WorkerController::SetManager(std::shared_ptr<Manager> manager) {
    _manager = std::move(manager);
    UpdateTimeScale();
}

void WorkerController::SetSpeedUp(bool speedUpEnabled) {
    _speedRate = speedUpEnabled ? SpeedUpRate : 1;
    UpdateTimeScale();
}

void WorkerController::SetTapSpeedUp(bool speedUpEnabled) {
    const float rate = speedUpEnabled ? SpeedUpRate : 1;
    // Trips reset the boost at many points, so the work is done only when the rate really changes.
    if (std::exchange(tapSpeedRate, rate) != rate) UpdateTimeScale();
}

void WorkerController::SetBonus(const std::shared_ptr<Bonus>& bonus) {
    // Null adds nothing.
    if (bonus) _bonuses.push_back(bonus);
    UpdateTimeScale();
}

void WorkerController::UnsetBonus(const std::shared_ptr<Bonus>& bonus) {
    // Removes a single entry: a bonus that was set twice still counts once afterwards, and an
    // unknown one changes nothing.
    if (const auto found = std::ranges::find(_bonuses, bonus); found != _bonuses.end()) _bonuses.erase(found);
    UpdateTimeScale();
}

void WorkerController::OnPointerDown(const Pointer&) {
    if (_inTransit) {
        Context::SoundPlayer().PlaySound("acceleration_3", MasterMixerGroup::SFX, 0.4f);
        SetTapSpeedUp(true);
    } else {
        // Calls `Move` directly and not `MakeMove`, so a tap starts a trip even without a manager.
        Move();
    }
    TellTutorial(SignalsOf(*_workplace).interacted, *_workplace);
}

// The tutorial only needs to know that a trip paid out, so the sum is ignored.
void WorkerController::OnWorkComplete(double) { TellTutorial(SignalsOf(*_workplace).workComplete, *_workplace); }

void WorkerController::UpdateTimeScale() {
    _moveDuration = CalculateMoveDuration();
    _dropGrabDuration = CalculateDropGrabDuration();
    _currentTimeScale = CalculateTimeScale();
    _skeletonAnimation->timeScale = _currentTimeScale;
    // Reaches the walk already under way; later walks take the scale in `WalkTo`.
    Tweens::SetTimeScale(GetNode(), _currentTimeScale);
}

double WorkerController::CalculateLoad() const {
    int ratio = 1;
    // Capacity ratios add up on top of 1, while speed ratios multiply. Two bonuses of 2 give 1 + 2
    // + 2 = 5 times the capacity, but 1 * 2 * 2 = 4 times the speed.
    for (const auto& bonus : _bonuses) ratio += bonus->CapacityRatio;
    return WorkerUtils::CalculateCapacity(*_workplace, _manager.get(), ratio, _capacityBoostRate);
}

// The plain set-up value. Speed enters a walk through its time scale, so including it here as well
// would count it twice.
float WorkerController::CalculateMoveDuration() const { return _setup->MoveDuration; }

float WorkerController::CalculateTimeScale() const {
    return WorkerUtils::CalculateTimeScale(*_workplace, _manager.get(), BonusSpeedRatio(), _speedRate, tapSpeedRate);
}

float WorkerController::CalculateDropGrabDuration() const {
    return WorkerUtils::CalculateDropGrabDuration(*_workplace, *_setup, _manager.get(), BonusSpeedRatio(), _speedRate);
}

float WorkerController::CalculateDropGrabAnimationTimeScale(float animationDuration) const {
    // The figure's scale is divided out because it multiplies the clip's own. A 1 s clip, a
    // drop-grab duration of 0.5 s and a figure at 2 give 1 / (0.5 * 2) = 1, so the clip runs at 2
    // and lasts 0.5 s. The result fits only the figure's scale at the time of the call; a later
    // tap still hurries the clip.
    return animationDuration / (_dropGrabDuration * _skeletonAnimation->timeScale);
}

float WorkerController::BonusSpeedRatio() const {
    float ratio = 1;
    for (const auto& bonus : _bonuses) ratio *= bonus->SpeedRatio;
    return ratio;
}

Tween WorkerController::WalkTo(float x, float seconds) const {
    // `seconds` is the time at scale 1: a walk of 4 s at scale 2 takes 2 s.
    return Tweens::LocalMoveX(GetNode(), x, seconds).SetEase(Ease::Linear).SetTimeScale(_currentTimeScale);
}

void WorkerController::PlayBagClip(std::string_view clip, std::function<void()> onComplete, size_t track) const {
    const float timeScale = CalculateDropGrabAnimationTimeScale(_skeletonAnimation->ClipLength(clip));
    _skeletonAnimation->Play(clip, {.track = track, .timeScale = timeScale, .onComplete = std::move(onComplete)});
}

void WorkerController::SetSlotsShown(const std::vector<std::string>& slots, bool shown) const {
    for (const std::string& slot : slots) _skeletonAnimation->SetSlotAlpha(slot, shown ? 1 : 0);
}

void WorkerController::PlaySoundInPosition(std::string_view soundName, float volume) const {
    // An empty name means no sound.
    if (soundName.empty()) return;
    Context::SoundPlayer().PlaySoundAtPoint(soundName, GetNode().Position(), MasterMixerGroup::SFX, volume);
}

Node& WorkerController::SetPointer(TUTOR_NAME_ID id) {
    auto& pointer = Context::TutorialModule().RobberyPointer().Instantiate<CustomPointer>(&GetNode());
    pointer.Setup(id);
    return pointer.GetNode();
}

} // namespace Vorsa
