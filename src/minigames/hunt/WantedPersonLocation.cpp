/*
 * Switches the hunt's scene between idle, driving and reward due. SetPerson is the hub: the start
 * of the scene, a choice in the list, a speed-up and the payout all pass through it, and it
 * rebuilds the view from the person's record. The countdown's end makes the reward available, and
 * taking it pays, closes the search and returns to idle. Progress is not counted separately: it
 * follows from the record's start time, so speed-ups and clock corrections move that time back and
 * store the record.
 */
#include "minigames/hunt/WantedPersonLocation.h"

#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "core/scenes/TimeRewindController.h"
#include "core/services/AnalyticsUtils.h"
#include "economy/VorsaContext.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/hunt/HuntCar.h"
#include "minigames/hunt/ParallacsSpeedController.h"
#include "minigames/hunt/WantedRewardView.h"
#include "minigames/hunt/WantedSetup.h"
#include "minigames/hunt/WantedUtils.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocalizedText.h"
#include "ui/motion/YoYoEffect.h"

namespace Vorsa {
namespace {

constexpr float FlightSeconds = 1;
/// Two speed-ups end any hunt, so a saved count beyond this is nonsense.
constexpr int HighestSearchSpeed = 3;

void AddDiamonds(int64_t count) {
    PlayerState::AppendDiamondsCount(count, HardCurrencyChangeValueType::HUNTING,
                                     HardCurrencyChangeReason::reward_for_hunting, FlightSeconds);
}

/// Sends a copy of the icon to the tagged node, where it vanishes.
Node& FlyCopy(const Node& icon, std::string_view targetTag) {
    // The copy hangs on the canvas rather than beside the icon, so hiding the icon's panel does
    // not hide the flight.
    Node& copy = Node::Create("FlyingReward", &icon.GetInParents<Canvas>()->GetNode());
    copy.SetSize(icon.Size());
    copy.SetPosition(icon.Position());
    auto& image = copy.Add<Image>();
    image.picture = icon.Require<Image>().picture;
    image.mode = Image::Mode::Fit;

    const Node* target = FindWithTag(targetTag);
    // Without a tagged node the copy stays where the icon is and still vanishes after the same
    // second.
    Tweens::Move(copy, (target ? *target : icon).Position(), FlightSeconds).SetEase(Ease::InSine).OnComplete([&copy] {
        copy.Destroy();
    });
    return copy;
}

void SwellAndShrink(Node& copy) {
    // The two halves add up to the flight time, so the scaling ends together with the move.
    Tweens::Sequence(copy)
        .Append(Tweens::Scale(copy, 1.2f, FlightSeconds / 2))
        .Append(Tweens::Scale(copy, 0.2f, FlightSeconds / 2));
}

} // namespace

void WantedPersonLocation::OnStart() {
    Context::SoundPlayer().StopLoops();
    _car->Prepare();
    // Connected before the person is set, so that the end of a hunt that is already over is not
    // missed.
    ConnectControls();
    SetPerson(WantedUtils::GetCurrentPerson());

    auto& clockWatch = GetNode().Require<TimeRewindController>();
    // Needs the person and the countdown that SetPerson has just set up, since it shifts both.
    CorrectRewind(clockWatch.CalculateTimeRewindOnStartGame());
    clockWatch.ApplicationFocused.Add(this, [this, &clockWatch](bool focused) {
        if (focused) CorrectRewind(clockWatch.CalculateTimeRewindOnPauseEnd());
    });

    if (!IsHuntRunning()) return;
    // Brings the ride back to the pace it had when the scene was left. A new hunt has a speed of 1
    // and gets one step; after one speed-up the speed is 2 and it gets two.
    for (int step = 0; step < std::min(_person->SearchSpeed, HighestSearchSpeed); ++step) SpeedUpRide(true);
}

void WantedPersonLocation::ConnectControls() {
    const auto openList = [this] {
        VorsaDialogsContainer::Current().ShowWantedPersonsListDialog(
            [this](auto person) { SetPerson(std::move(person)); });
    };
    _openListButton->Clicked.Add(this, openList);
    _findAvictim->Clicked.Add(this, openList);
    _speedUpButton->Clicked.Add(this, &WantedPersonLocation::OfferSpeedUp);
    _takeRewardButton->Clicked.Add(this, &WantedPersonLocation::TakeReward);
    _timer->OnCountdownEnd.Add(this, &WantedPersonLocation::OnCountdownEnd);
}

void WantedPersonLocation::SetPerson(std::shared_ptr<WantedPerson> person) {
    // Compared before the move overwrites the member. The same record comes back after a speed-up,
    // and then the car must not drive in again.
    const bool alreadyShown = person == _person;
    _person = std::move(person);
    // Comes before SetInAction, which shows the speed-up button only if IsHuntRunning, and that
    // reads the reward button's state.
    SetRewardReady(false);
    _openListButton->GetNode().Require<Image>().picture = _person ? _busyListLook : _idleListLook;
    _findAvictim->GetNode().SetActive(!_person);
    _idleParent->SetActive(!_person);
    _personParent->SetActive(_person != nullptr);
    if (_person)
        ShowPerson(alreadyShown);
    else
        SetInAction(false);
}

void WantedPersonLocation::ShowPerson(bool alreadyShown) {
    for (const auto& layer : _parallacses) layer->SpeedUp(false);
    _car->CarSoundLoopPitchUp(!_car->StartPlayed());
    _faceImage->picture = _viewSetup->GetFaceSprite(_person->ViewType);
    _nameText->SetText(_person->Name);
    _rewardView->Setup(*_person);
    if (!alreadyShown) _car->MoveInCar();
    SetInAction(true);
    // A person already shown keeps the running countdown and only gets the new start time; another
    // one needs start and duration.
    if (alreadyShown)
        _timer->ChangeStartTime(_person->OperationStartTime);
    else
        _timer->StartCountdown(_person->OperationStartTime, _person->Duration);
}

void WantedPersonLocation::SetInAction(bool inAction) {
    for (const auto& layer : _parallacses) layer->SetEnabled(inAction);
    _car->SetDriving(inAction);
    _timerParent->SetActive(inAction);
    // After the last speed-up the countdown still takes a few seconds to run down.
    _speedUpButton->GetNode().SetActive(inAction && IsHuntRunning());
}

void WantedPersonLocation::SetRewardReady(bool ready) {
    _takeRewardButton->GetNode().SetActive(ready);
    _caughtStamp->SetActive(ready);
    _faceImage->grey = ready;
    _openListButton->interactable = !ready;
    for (auto* bounce : _rewardView->GetNode().GetAllInChildren<YoYoEffect>()) bounce->SetEnabled(ready);
}

void WantedPersonLocation::OnCountdownEnd() {
    SetRewardReady(true);
    for (const auto& layer : _parallacses) layer->ResetSpeed();
    SetInAction(false);
    _car->PullUp();
}

bool WantedPersonLocation::IsHuntRunning() const {
    // The reward button doubles as the mark of a finished hunt. The time is checked as well,
    // because after the last speed-up it is used up while the countdown on screen is still
    // running.
    return _person && !_takeRewardButton->GetNode().IsActive() && WantedUtils::GetTimeLeft(*_person) > 0;
}

void WantedPersonLocation::OfferSpeedUp() {
    if (!_loadSceneButton->Interactable() || !IsHuntRunning()) return;
    StartRoutine(_loadSceneButton->DelayForLoadButton());
    Context::AdsHelper().PlayRewardedVideo(
        [scene = Ref(this)] {
            if (scene) scene->SpeedUpSearch();
        },
        ADPlacement::minigame_wanted);
}

void WantedPersonLocation::SpeedUpSearch() {
    AnalyticsUtils::SendAdsShown("Wanted search speed up");
    // The hunt can end while the video plays. The advert is counted all the same, but a finished
    // hunt is left as it is.
    if (!IsHuntRunning()) return;
    // Takes off half of the full duration, not of the rest. Of 121 minutes with 30 gone, 91 are
    // left; the first speed-up leaves 30.5, and a second would put the end 30 minutes into the
    // past.
    _person->OperationStartTime -= _person->Duration / 2;
    ++_person->SearchSpeed;
    VorsaContext::DataHelper().Set(_person);
    SetPerson(_person);
    SpeedUpRide(false);
}

void WantedPersonLocation::SpeedUpRide(bool fast) {
    for (const auto& layer : _parallacses) layer->SpeedUp(fast);
    _car->CarSoundLoopPitchUp(fast);
}

void WantedPersonLocation::CorrectRewind(int64_t rewind) {
    if (rewind < 0 || !_person) return;
    _timer->DecreaseStartTime(rewind);
    // Moves the start back as far as the clock went, which keeps the time left. With 50 minutes to
    // go, a clock set back by an hour would show 110; a start one hour earlier makes it 50 again.
    _person->OperationStartTime = SaturatingSubtract(_person->OperationStartTime, rewind);
    VorsaContext::DataHelper().Set(_person);
}

void WantedPersonLocation::TakeReward() {
    // After a payout the person is null, so another press pays nothing.
    if (!_person) return;
    Context::SoundPlayer().PlaySound("take_reward_2", MasterMixerGroup::SFX, 0.4f);
    // The reward and the end of the search reach the save together, so that a kill leaves it due or paid, once.
    VorsaContext::DataHelper().Together([this] {
        PayDiamonds();
        PayBonuses();
        PayWeapon();
        WantedUtils::CompleteSearch(_person);
    });
    // Only now may the person be dropped, because the payments above read the member.
    SetPerson(nullptr);
    // Last, because the idle scene stops the wheels.
    _car->MoveOutCar();
}

void WantedPersonLocation::PayDiamonds() {
    AddDiamonds(_person->DiamondsReward);
    SwellAndShrink(FlyCopy(*_diamondIcon, "diamondTarget"));
}

void WantedPersonLocation::PayBonuses() {
    const std::vector<BonusData>& catalogue = _bonusesSetup->BonusesData;
    // A number outside the catalogue takes the nearest entry: of ten bonuses, 12 pays number 9 and
    // -1 pays number 0.
    const int number = std::clamp(_person->BonusNumber, 0, static_cast<int>(catalogue.size()) - 1);
    for (int paid = 0; paid < _person->BonusesCount; ++paid)
        VorsaContext::DataHelper().Set(std::make_shared<Bonus>(catalogue[static_cast<size_t>(number)]));
    // One icon flies, however many bonuses were paid.
    SwellAndShrink(FlyCopy(_rewardView->BonusIcon(), "bonusTarget"));
}

void WantedPersonLocation::PayWeapon() {
    // Asked before collecting, as afterwards the answer would be yes for every weapon. One already
    // owned is replaced by a single diamond, and no weapon icon flies.
    if (WantedUtils::HasWeapon(_person->WeaponNumber)) {
        AddDiamonds(1);
        return;
    }
    WantedUtils::CollectWeapon(_person->WeaponNumber);
    FlyCopy(_rewardView->WeaponIcon(), "LocationButton");
}

} // namespace Vorsa
