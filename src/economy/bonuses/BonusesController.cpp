/*
 * Runs the timed bonuses of one location, from the stock through use to expiry, and refills the
 * rewarded ones. SetLocationBonus starts a bonus or offers to prolong one of the same type,
 * OnFrame ends those whose time is up, and CheckRewardedBonus puts new ones in stock until their
 * count runs out and a cooldown begins. The list of active bonuses is shared by all of this and is
 * passed on to the workplaces, the view and the music. OnEnabled should come before Init, which
 * uses the rewind controller found there.
 */
#include "economy/bonuses/BonusesController.h"

#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/TimeRewindController.h"
#include "core/services/AchievementsUtils.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "location/bonuses/BonusView.h"
#include "location/workplaces/WorkplaceController.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <algorithm>

namespace Vorsa {

namespace {

std::string CooldownStartKey(BonusType type) { return "reward_bonus_delay_start_time" + EnumName(type); }

std::string AdsCountKey(BonusType type) { return "rewardAdsCount" + EnumName(type); }

// Both sides are in ticks. If the clock now stands before the start, the difference is negative
// and the cooldown still holds.
bool IsCoolingDown(const Bonus& rewarded) {
    const int64_t start = VorsaContext::DataHelper().GetLong(CooldownStartKey(rewarded.Type));
    return SaturatingSubtract(UtcNow(), start) < rewarded.AdsCooldownSeconds * TicksPerSecond;
}

} // namespace

void BonusesController::Init(std::shared_ptr<Location> location) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    _location = std::move(location);
    _activeBonuses = data.GetActiveBonuses(*_location);
    // The shift needs the active bonuses loaded, and comes before the view is updated so that it
    // shows corrected times.
    if (_timeRewindController) CompensateRewind(_timeRewindController->CalculateTimeRewindOnStartGame());

    _rewardedBonuses = _bonusesSetup->GetAllRewardedBonuses();
    for (const auto& rewarded : _rewardedBonuses) {
        // The stored count replaces the one from the setup only when a cooldown start has been
        // stored for the type.
        if (data.GetLong(CooldownStartKey(rewarded->Type)) != 0)
            rewarded->AdsCount = SaturateCast<int>(static_cast<double>(data.GetLong(AdsCountKey(rewarded->Type))));
    }
    UpdateLocationBonusView();
}

void BonusesController::AddWorkplaceController(WorkplaceController& workplace) {
    // A workplace that joins late takes over the bonuses already running. It is kept by address,
    // so it must be removed before it is destroyed.
    if (!_activeBonuses.empty()) workplace.SetBonus(_activeBonuses);
    _workplaceControllers.emplace_back(&workplace);
}

void BonusesController::RemoveWorkplaceController(WorkplaceController& workplace) {
    std::erase(_workplaceControllers, &workplace);
}

void BonusesController::SetLocationBonus(std::shared_ptr<Bonus> bonus) {
    if (!bonus) return;
    if (!FindRunning(bonus->Type)) {
        SetupNewBonus(std::move(bonus));
        return;
    }
    // The callback holds the bonus by shared pointer but the controller by a bare this, so the
    // controller has to live until the question is answered.
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("BonusesController_unset_bonuses_dialog_title",
                                                          "BonusesController_unset_bonuses_dialog_message",
                                                          [this, bonus] { ExtendWith(bonus); }, {});
}

void BonusesController::ExtendWith(const std::shared_ptr<Bonus>& bonus) {
    // While the question was open, the running bonus may have ended, or this one have been spent another way.
    if (VorsaContext::DataHelper().Get<Bonus>(bonus->Id) != bonus || bonus->StartTime != 0) return;
    // If the running bonus ended meanwhile, FindRunning gives null, UnsetBonus returns false and
    // the new bonus starts in the normal way. Otherwise the running one gets longer and the new
    // one is used up without ever starting.
    if (UnsetBonus(FindRunning(bonus->Type), true)) {
        UnsetBonus(bonus, false);
        CheckRewardedBonus();
    } else {
        SetupNewBonus(bonus);
    }
}

void BonusesController::SetupNewBonus(std::shared_ptr<Bonus> bonus) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    _activeBonuses.push_back(bonus);
    bonus->LocationType = _location->Type;
    // A StartTime of 0 marks a bonus that was never used. One that has started keeps its time.
    if (bonus->StartTime == 0) {
        bonus->StartTime = UtcNow();
        data.Set(bonus);
    }
    // The new bonus must be in the list by now, because each workplace is handed the whole list.
    for (const auto& workplace : _workplaceControllers) {
        workplace->SetBonus(_activeBonuses);
        data.Set(workplace->GetWorkplace());
    }
    UpdateLocationBonusView();
    Messenger::Broadcast(MessageKeys::BonusUsed, Bundle().Set(MessageKeys::BonusValue, bonus));
    Context::SoundPlayer().PlaySound("bonus_using", MasterMixerGroup::SFXCONST, 0.4F);
    CheckRewardedBonus();
}

// With withAddTime the bonus is prolonged by the setup's duration for its type and stays active;
// otherwise it leaves both the store and the list. The pointer is taken by value, so the bonus
// stays alive while its entry is erased. False means that nothing was changed.
bool BonusesController::UnsetBonus(std::shared_ptr<Bonus> bonus, bool withAddTime) {
    if (!bonus) return false;
    if (withAddTime) {
        const BonusData* entry = _bonusesSetup->Find(bonus->Type);
        if (!entry) return false;
        bonus->Duration = SaturatingAdd(bonus->Duration, entry->DurationTics());
        VorsaContext::DataHelper().Set(bonus);
    } else {
        VorsaContext::DataHelper().Delete(bonus);
        std::erase(_activeBonuses, bonus);
    }
    UpdateLocationBonusView();
    CardUnset();
    return true;
}

// The workplaces let go of the bonus before it is deleted. The list is already without it when the
// stored records are rewritten, so they name the last bonus still running, or 0 for none.
void BonusesController::Expire(const std::shared_ptr<Bonus>& bonus) {
    for (const auto& workplace : _workplaceControllers) workplace->UnsetBonus(bonus);
    UnsetBonus(bonus, false);

    // Ids are used again, so no workplace may go on naming a bonus that is gone.
    VorsaDataHelper& data = VorsaContext::DataHelper();
    for (const auto& workplace : data.GetAllWorkplaces(_location->Type)) {
        workplace->BonusId = _activeBonuses.empty() ? 0 : _activeBonuses.back()->Id;
        data.Set(workplace);
    }
    AchievementsUtils::OnBonusUsed();
}

void BonusesController::CheckRewardedBonus() {
    const BonusList inventory = VorsaContext::DataHelper().GetAvailableBonuses();
    for (const auto& rewarded : _rewardedBonuses) {
        // A negative count means the type is in its cooldown. When that is over the count is
        // refilled from the setup, which must have an entry for the type.
        if (rewarded->AdsCount < 0) {
            if (IsCoolingDown(*rewarded)) continue;
            rewarded->AdsCount = _bonusesSetup->Find(rewarded->Type)->AdsCount;
            VorsaContext::DataHelper().SetLong(AdsCountKey(rewarded->Type), rewarded->AdsCount);
        }
        // A type gets a new bonus only when none of it is in stock, so at most one per pass.
        if (std::ranges::none_of(inventory, [&](const auto& held) { return held->Type == rewarded->Type; }))
            SetupRewardBonus(*rewarded);
    }
}

void BonusesController::SetupRewardBonus(Bonus& rewarded) {
    // The count is lowered before the test: from 2, two calls give a bonus at 1 and 0, and the
    // third reaches -1 and starts the cooldown without giving one.
    VorsaContext::DataHelper().SetLong(AdsCountKey(rewarded.Type), --rewarded.AdsCount);
    if (rewarded.AdsCount < 0) {
        VorsaContext::DataHelper().SetLong(CooldownStartKey(rewarded.Type), UtcNow());
        return;
    }
    CreateNewBonus(rewarded.Type, _bonusesSetup->Find(rewarded.Type)->DurationTics(), true);
    RewardedSet();
}

// The bonus only goes into the store and does not run until SetLocationBonus is called with it. A
// type that the setup lacks is ignored.
void BonusesController::CreateNewBonus(BonusType type, int64_t duration, bool isRewarded) {
    const BonusData* entry = _bonusesSetup->Find(type);
    if (!entry) return;
    auto bonus = std::make_shared<Bonus>(*entry);
    bonus->IsRewarded = isRewarded;
    bonus->Duration = duration;
    VorsaContext::DataHelper().Set(bonus);
}

// The products are added, not multiplied: bonuses of speed 2 by capacity 1 and speed 1 by capacity
// 3 give 5. With none active the result is 0, not 1.
int BonusesController::GetActiveBonusesMultipliers() const {
    float sum = 0;
    for (const auto& bonus : _activeBonuses) sum += bonus->SpeedRatio * static_cast<float>(bonus->CapacityRatio);
    return SaturateCast<int>(sum);
}

bool BonusesController::IsGlobalCapacityBoostActive() {
    return GlobalCapacityBoostController::currentBoost().LeftoverDurationSecs() > 0;
}

std::pair<int, float> BonusesController::GetGlobalCapacityBoostValues() {
    const GlobalCapacityBoost& boost = GlobalCapacityBoostController::currentBoost();
    return {SaturateCast<int>(boost.boostRate), static_cast<float>(boost.boostDuration)};
}

Bonus BonusesController::FindMinTimer() const {
    const auto soonest = std::ranges::min_element(_activeBonuses, {}, &Bonus::EndTime);
    // With an empty list soonest is the end iterator and must not be dereferenced.
    Bonus candidate = _activeBonuses.empty() ? Bonus() : **soonest;
    if (!IsGlobalCapacityBoostActive()) return candidate;

    // The global boost is dressed up as a bonus that starts now and lasts for its leftover time,
    // so its end can be compared with the others. On a tie the ordinary bonus is returned.
    Bonus boost;
    boost.SpeedRatio = 1;
    boost.CapacityRatio = GetGlobalCapacityBoostValues().first;
    boost.Duration = GlobalCapacityBoostController::currentBoost().LeftoverDurationSecs() * TicksPerSecond;
    boost.StartTime = UtcNow();
    return _activeBonuses.empty() || boost.EndTime() < candidate.EndTime() ? boost : candidate;
}

void BonusesController::UpdateLocationBonusView() {
    if (_locationBonusView) _locationBonusView->UpdateView(this);
}

void BonusesController::OnEnabled() {
    Messenger::AddListener(MessageKeys::HelicopterStartActivity, this, &BonusesController::UpdateLocationBonusView);
    Messenger::AddListener(MessageKeys::CapacityBoostRateChanged, this, &BonusesController::UpdateLocationBonusView);
    Messenger::AddListener(MessageKeys::RouletteBonusGifted, this, &BonusesController::GetBonusFromRoulette);
    _timeRewindController = Find<TimeRewindController>();
    if (_timeRewindController)
        _timeRewindController->ApplicationFocused.Add(this, &BonusesController::OnApplicationFocused);
}

void BonusesController::OnDisabled() {
    Messenger::RemoveListeners(this);
    if (_timeRewindController) _timeRewindController->ApplicationFocused.Remove(this);
}

void BonusesController::OnFrame() {
    // The music is checked before the expiry, so after the last bonus ends it changes back on the
    // next frame.
    UpdateMusic();
    const int64_t now = UtcNow();
    // The loop runs over a copy because Expire erases from _activeBonuses.
    for (const auto& bonus : BonusList(_activeBonuses)) {
        if (bonus->EndTime() < now) Expire(bonus);
    }
}

void BonusesController::OnApplicationFocused(bool focused) {
    // The rewind is calculated only when focus returns. The controller cannot be null here, as
    // this handler is registered on it.
    if (focused && CompensateRewind(_timeRewindController->CalculateTimeRewindOnPauseEnd())) UpdateLocationBonusView();
}

void BonusesController::GetBonusFromRoulette(const Bundle& bundle) {
    // The message key also serves as the key of the bonus type inside the bundle. The duration
    // arrives in seconds.
    CreateNewBonus(bundle.Get<BonusType>(MessageKeys::RouletteBonusGifted),
                   bundle.Get<int64_t>(MessageKeys::BonusValue) * TicksPerSecond, false);
}

std::shared_ptr<Bonus> BonusesController::FindRunning(BonusType type) const {
    const auto found = std::ranges::find(_activeBonuses, type, &Bonus::Type);
    return found != _activeBonuses.end() ? *found : nullptr;
}

// Moves the start back by as much as the clock went back, which keeps the time left. A 30-minute
// bonus from 12:00 has 10 minutes left at 12:20; if the clock then goes back to 12:10, the start
// becomes 11:50 and the end 12:20.
bool BonusesController::CompensateRewind(int64_t ticks) {
    if (ticks <= 0) return false;
    for (const auto& bonus : _activeBonuses) {
        bonus->StartTime = SaturatingSubtract(bonus->StartTime, ticks);
        VorsaContext::DataHelper().Set(bonus);
    }
    return true;
}

void BonusesController::UpdateMusic() {
    const bool running = !_activeBonuses.empty();
    // Without this test the track would be started again on every frame.
    if (running == _nowPlayingBonusMusic) return;
    _nowPlayingBonusMusic = running;
    MusicPlayer& music = Context::MusicPlayer();
    // The position is read before the track changes and set again afterwards, so the new track
    // goes on from the same point.
    const float time = music.GetTrackTime(MusicPlayer::Channel::Music);
    music.PlayMusic(running ? "bonus_music" : "vorsa", MusicPlayer::Channel::Music, 0.25F, !running);
    music.SetTrackTime(MusicPlayer::Channel::Music, time);
}

} // namespace Vorsa
