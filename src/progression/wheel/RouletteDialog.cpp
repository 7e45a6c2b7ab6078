/*
 * Runs a spin from the press of the button to the payment and keeps the count of attempts in the
 * data store. A press asks for a video, whose reward calls RotateReel; that draws the prize first
 * and then turns the reel to its slot. EndSpin pays and stores the result, whether the reel has
 * stopped or the spin is cut short. UpdateRotateButtonView then chooses between the button and the
 * countdown from the stored time of the last spin.
 */
#include "progression/wheel/RouletteDialog.h"

#include "core/adverts/ADPlacement.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneLoader.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/bonuses/GlobalCapacityBoost.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Affine.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "progression/wheel/RouletteItemView.h"
#include "progression/wheel/RouletteSettings.h"
#include "progression/wheel/RouletteShow.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <cmath>

namespace Vorsa {
namespace {

constexpr int AttemptsPerCycle = 3;
constexpr float SlotRadius = 165;
constexpr float MusicSpeed = 1.3f;
constexpr float SpinVolume = 0.4f;
constexpr float ReadinessCheckSeconds = 1;
/// Long enough for the video to cover the dialog.
constexpr float VideoStartSeconds = 1;

} // namespace

void RouletteDialog::OnCreated() {
    Dialog::OnCreated();
    _settings = VorsaContext::SettingsHolder().RouletteSetings;
}

void RouletteDialog::OnEnabled() {
    _readinessCheck = InvokeRepeating(ReadinessCheckSeconds, ReadinessCheckSeconds, [this] { CheckForReward(); });
    // Read before the change below; otherwise OnDisabled would put back the faster speed in place
    // of the earlier one.
    _cashedMusicSpeed = Context::MusicPlayer().MusicSpeed();
    Context::MusicPlayer().MusicChangeSpeed(MusicSpeed, 0);
}

void RouletteDialog::OnDisabled() {
    _readinessCheck.Stop();
    _rotateButtonTimer->OnCountdownEnd.Remove(this);
    Context::MusicPlayer().MusicChangeSpeed(_cashedMusicSpeed, 0);
}

void RouletteDialog::OnStart() {
    Dialog::OnStart();
    _rotateButton->Clicked.Add(this, &RouletteDialog::OnRotateClicked);
    _rotateButtonTimer->OnCountdownEnd.Add(this, &RouletteDialog::UpdateTimerOnCountdownEnd);
    // By the time this dialog is destroyed with its scene, nobody is left to receive a bonus.
    Context::SceneLoader().NewSceneDemanded.Add(this, [this] { EndSpin(); });

    auto& store = Context::DataHelper();
    // Until a first spin has ended, the flag reads 0 and each start fills the attempts; a new
    // player's empty store would otherwise count as none left.
    if (store.GetLong(FIRST_ROTATION_PREF) == 0) SetAttempts(AttemptsPerCycle);
    // Clamped while still 64 bits wide, so that the cast to int cannot overflow: a stored 7
    // becomes 3, a stored -1 becomes 0.
    _currentAttempts = static_cast<int>(std::clamp<int64_t>(store.GetLong(CURRENT_ATTEMPTS), 0, AttemptsPerCycle));
    LayOutReel();
    UpdateRotateButtonView();
}

// Slot number n is placed at -36 * n degrees, so turning the reel by +36 * n brings it to the top.
// Slot 3 sits at -108 and needs a turn of 108, which is the angle that RotateReel aims for.
void RouletteDialog::LayOutReel() {
    float degrees = 0;
    for (const RoulettePrize& prize : _roulettePrizesConfig->RoulettePrizes) {
        const auto& view = _rouletteItemView.Instantiate<RouletteItemView>(_reelRect.Get());
        view.SetupView(prize);
        view.GetNode().SetLocalPosition(Affine::From({0, 0}, -degrees) * glm::vec2(0, SlotRadius));
        _slots.emplace_back(&view.GetNode());
        degrees += RoulettePrizesConfig::SlotDegrees;
    }
    _reelRect->SetRotation(0);
}

void RouletteDialog::OnLateFrame() {
    // Turns each slot against the reel, so that pictures and texts stay upright while they travel
    // round.
    for (const auto& slot : _slots) slot->SetRotation(-_reelRect->Rotation());
}

void RouletteDialog::Hide() {
    if (!_isRotating) Dialog::Hide();
}

void RouletteDialog::OnRotateClicked() {
    IsCanHide = false;
    Invoke(VideoStartSeconds, [this] { IsCanHide = true; });
    // The reward can arrive after the dialog has gone, so the reference is tested before the spin
    // starts.
    const auto spin = [self = Ref(this)] {
        if (self) self->RotateReel();
    };
    Context::AdsHelper().PlayRewardedVideo(spin, ADPlacement::roulette);
}

// The pointer leads into the config's own list; RotateReel relies on this when it subtracts the
// start of the list to get the slot's number.
const RoulettePrize* RouletteDialog::GetPrizeByChance() const {
    const auto slot = _roulettePrizesConfig->SlotAt(Random::Range(0.0f, 1.0f));
    return slot ? &_roulettePrizesConfig->RoulettePrizes[*slot] : nullptr;
}

void RouletteDialog::RotateReel() {
    // Checked again here because the reward comes later than the press: it must neither start a
    // second spin over a running one nor take the attempts below zero.
    if (_isRotating || _currentAttempts <= 0) return;
    _isRotating = true;
    IsCanHide = false;
    _rotateButton->interactable = false;
    // The spent attempt is stored with the prize, when the reel stops: a game that ends meanwhile keeps the spin.
    --_currentAttempts;
    AnalyticsUtils::SendAdsShown("Roulette rotate");

    _spinSound = Context::SoundPlayer().PlaySound("fortune_2", MasterMixerGroup::SFXCONST, SpinVolume);
    if (_spinSound) _spinSound->loop = true;

    const RoulettePrize* prize = GetPrizeByChance();
    // A copy, kept until EndSpin pays it. Without a draw it is a default prize of type None, which
    // pays nothing, and the reel goes to slot 0.
    _drawnPrize = prize ? *prize : RoulettePrize{};
    const auto slot = static_cast<float>(prize ? prize - _roulettePrizesConfig->RoulettePrizes.data() : 0);
    _show->BeginSpin();
    // Drops whole turns so that the next target lies ahead. A spin to slot 3 ends at 360 + 108 =
    // 468, cut here to 108; a draw of slot 1 then aims at 396, a turn of 288 degrees forward.
    // Without the cut the reel would run back from 468 to 396.
    _reelRect->SetRotation(std::fmod(_reelRect->Rotation(), 360.0f));
    Tweens::Rotate(*_reelRect, 360 + RoulettePrizesConfig::SlotDegrees * slot, _settings->RouletteRotationDuration)
        .SetEase(_settings->RouletteRotationEase)
        .OnComplete([this] {
            // The order matters: EndSpin stores the time that UpdateRotateButtonView reads. With
            // the old time, a last attempt could look as if its wait were already over and be
            // refilled at once.
            const double money = EndSpin();
            _show->Celebrate(_drawnPrize, money);
            UpdateRotateButtonView();
        });
}

double RouletteDialog::EndSpin() {
    // Clearing the flag as it is read lets a spin pay once, although the tween, a scene change,
    // destruction and quitting can each call this.
    if (!std::exchange(_isRotating, false)) return 0;
    IsCanHide = true;
    double money = 0;
    DataHelper& data = Context::DataHelper();
    data.Together([&] {
        money = GrantPrize();
        data.SetLong(CURRENT_ATTEMPTS, _currentAttempts);
        data.SetLong(FIRST_ROTATION_PREF, 1);
        data.SetLong(LAST_ROTATION_TIME_PREF, UtcNow());
    });
    if (_spinSound) {
        _spinSound->loop = false;
        _spinSound->Stop();
    }
    return money;
}

// A bonus is handed over by message and gives 0 back, which makes RouletteShow print the bonus
// text in place of a sum. Money is worth TimeSeconds of the price per second, cut to a whole
// number: 0.75 a second for 90 seconds is 67.5 and pays 67.
double RouletteDialog::GrantPrize() const {
    if (_drawnPrize.PrizeType == RoulettePrizeType::Bonus)
        Messenger::Broadcast(MessageKeys::RouletteBonusGifted,
                             Bundle()
                                 .Set(MessageKeys::RouletteBonusGifted, _drawnPrize.BonusType)
                                 .Set(MessageKeys::BonusValue, _drawnPrize.TimeSeconds));
    if (_drawnPrize.PrizeType != RoulettePrizeType::Money) return 0;

    const double perSecond = GameBalance::GetDiamondPriceSeconds(*VorsaContext::SettingsHolder().LocationDataContainer);
    const double money = std::trunc(perSecond * static_cast<double>(_drawnPrize.TimeSeconds));
    PlayerState::AppendMoneyCount(money);
    return money;
}

void RouletteDialog::SetAttempts(int attempts) {
    _currentAttempts = attempts;
    Context::DataHelper().SetLong(CURRENT_ATTEMPTS, attempts);
}

void RouletteDialog::UpdateRotateButtonView() {
    const int64_t now = UtcNow();
    const int64_t cooldown = _settings->RouletteAttemptsCooldownSeconds * TicksPerSecond;
    // Last spin plus cooldown minus now, in ticks. With a cooldown of 28800 seconds and a spin
    // 8000 seconds ago, 20800 seconds remain. The addition saturates, so an extreme stored time
    // cannot wrap round to the other sign.
    const int64_t remaining = SaturatingAdd(Context::DataHelper().GetLong(LAST_ROTATION_TIME_PREF), cooldown - now);
    // Refills only an empty count: with one attempt left, it stays at one however long the player
    // waits. This must come before the readiness test below, which would otherwise start a
    // countdown that has already run out.
    if (_currentAttempts <= 0 && remaining <= 0) SetAttempts(AttemptsPerCycle);

    const bool ready = _currentAttempts > 0;
    _rotateButtonDefaultView->SetActive(ready);
    _rotateButton->interactable = ready;
    _rotateButtonTimer->GetNode().SetActive(!ready);
    _attemptsText->SetParameter("ATTEMPTS", _currentAttempts);
    if (!ready) _rotateButtonTimer->StartCountdown(now, remaining);
}

void RouletteDialog::UpdateTimerOnCountdownEnd() {
    // Filled without asking the clock again, so the view update finds attempts and does not start
    // another countdown.
    SetAttempts(AttemptsPerCycle);
    UpdateRotateButtonView();
}

void RouletteDialog::CheckForReward() {
    // Leaves the button alone during a spin and during the wait, when an available video must not
    // make it clickable.
    if (!_isRotating && _currentAttempts > 0) UpdateAdsButtonsInteracting(Context::AdsHelper().HasRewardedVideo());
}

void RouletteDialog::UpdateAdsButtonsInteracting(bool interactable) { _rotateButton->interactable = interactable; }

void RouletteDialog::InvokeBoostUpdateInvent(const GlobalCapacityBoost& boost) {
    Messenger::Broadcast(MessageKeys::CapacityBoostReceived,
                         Bundle()
                             .Set(MessageKeys::CapacityBoostKey, boost)
                             .Set(MessageKeys::CapacityBoostTypeKey, GlobalCapacityBoostType::Roulette));
}

} // namespace Vorsa
