/*
 * Runs the helicopter's round: RestartFlying sets a timer, StartFly brings the node in, and a tap
 * opens a dialog if an advert can be offered. Refusing, or having watched the video, sends it off
 * and sets the timer again; the video also grants the boost. _adsAvailable follows the dealer's
 * events and decides both the look and whether a tap counts. Whether the boost is active is kept
 * as a string in the data helper, so the static query needs no instance.
 */
#include "location/sky/HelicopterController.h"

#include "core/adverts/AdsDealer.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/bonuses/GlobalCapacityBoost.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "progression/wheel/RouletteButtonController.h"
#include "progression/wheel/RouletteSettings.h"
#include "ui/dialogs/DialogsContainer.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr char ActivatedKey[] = "IsHelicopterActivated";
constexpr float FlyAwayDistance = 40;
constexpr float FlyAwayTiltDegrees = 12;
constexpr float TiltSeconds = 0.5f;

const RouletteSettings& Settings() { return *VorsaContext::SettingsHolder().RouletteSetings; }

} // namespace

bool HelicopterController::IsHelicopterActivated() { return Context::DataHelper().GetString(ActivatedKey) == "1"; }

void HelicopterController::OnEnabled() {
    Messenger::AddListener(MessageKeys::RouletteOpened, this, &HelicopterController::RestartFlying);
}

void HelicopterController::OnDisabled() { Messenger::RemoveListeners(this); }

void HelicopterController::OnStart() {
    GetNode().SetPosition(_startPosPoint->Position());
    RestartFlying();
    // Called once directly, as the events below report only later changes.
    UpdateAdsView();
    AdsDealer& dealer = Context::AdsHelper().Dealer();
    for (Event<>* event : {&dealer.Recharged, &dealer.Empty, &dealer.SkipStateChange})
        event->Add(this, &HelicopterController::UpdateAdsView);
}

void HelicopterController::RestartFlying() {
    // Until the wheel is opened nothing is scheduled; the RouletteOpened message then calls this
    // again.
    if (!RouletteButtonController::RouletteOpened()) return;
    const auto boostStart =
        static_cast<double>(GlobalCapacityBoostUtils::GetBoostActivationTimeTics(GlobalCapacityBoostType::Helicopter));
    // A clock set back must not keep the helicopter away for longer than the gap.
    const double sinceBoost = std::max((static_cast<double>(UtcNow()) - boostStart) / TicksPerSecond, 0.0);
    // What is left of the pause after the last boost, added to the usual delay. With a pause of
    // 300 seconds, a boost 100 seconds ago and a delay of 60, it arrives in 260; once the pause is
    // over, in 60.
    const double gap = std::max(Settings().BonusHelicopterAfterIteractionEmergenceDelaySec - sinceBoost, 0.0);
    _arrival.Stop();
    _arrival =
        Invoke(Settings().BonusHelicopterIntitalEmergenceDelaySec + static_cast<float>(gap), [this] { StartFly(); });
}

void HelicopterController::StartFly() {
    Node& node = GetNode();
    // Placed before it is shown, since the last flight left it off to the side.
    node.SetPosition(_startPosPoint->Position());
    node.SetActive(true);
    _out = true;
    Tweens::Move(node, _endPosPoint->Position(), Settings().BonusHelicopterStartMovingDurationSec);
}

void HelicopterController::FlyAway() {
    Node& node = GetNode();
    // A tap may come while it is still flying in, and that move would pull against the departure.
    Tweens::Kill(node);
    Tweens::Rotate(node, FlyAwayTiltDegrees, TiltSeconds);
    // Measured from where it is now, not from the end point: from x = 5 it leaves for -35.
    Tweens::MoveX(node, node.Position().x - FlyAwayDistance, Settings().BonusHelicopterEndMovingDurationSec)
        .SetEase(Ease::InQuad)
        .OnComplete([this, &node] {
            // Cleared only when the flight is over, so WaitingPlace still gives a place during the
            // departure.
            _out = false;
            node.SetActive(false);
            // Undoes the tilt, so that the next arrival flies level.
            node.SetRotation(0);
        });
}

void HelicopterController::UpdateAdsView() {
    const AdsDealer& dealer = Context::AdsHelper().Dealer();
    // Either kind of wait, after a refusal or for a recharge, withdraws the offer.
    _adsAvailable = !dealer.InSkipDelay() && !dealer.InRecharge();
    _rope->SetActive(_adsAvailable);
    _bodyCircle->SetActive(!_adsAvailable);
}

void HelicopterController::OnPointerDown(const Pointer&) {
    auto* dialogs = Find<DialogsContainer>();
    if (_adsAvailable && dialogs)
        dialogs->ShowTwoButtonsDialog(
            "fly_title", "fly_text", [this] { Accept(); }, [this] { Refuse(); });
}

void HelicopterController::Accept() {
    AdsHelper& ads = Context::AdsHelper();
    ads.Dealer().UseAds();
    ads.PlayRewardedVideo(
        [self = Ref(this)] {
            // The video may outlast this component, so the reference is tested before use.
            if (self) self->OnVideoShown();
        },
        ADPlacement::helicopter);
}

void HelicopterController::Refuse() {
    Context::AdsHelper().Dealer().SetSkipCooldown();
    FlyAway();
    RestartFlying();
}

void HelicopterController::OnVideoShown() {
    AnalyticsUtils::SendAdsShown("Helicopter");
    FlyAway();
    GetBonus();
    // Comes after GetBonus because the wait is reckoned from the latest helicopter boost.
    RestartFlying();
}

void HelicopterController::GetBonus() {
    // Set before the broadcasts, so that a listener asking IsHelicopterActivated already gets
    // true.
    Context::DataHelper().SetString(ActivatedKey, "1");
    Context::SoundPlayer().PlaySound(Random::Value() < 0.5 ? "take_present_1" : "take_present_2",
                                     MasterMixerGroup::SFXCONST, 0.4f);
    const GlobalCapacityBoost boost(Settings().HelicopterBonusDurationSec, Settings().HelicopterBonusCapacityMult);
    Messenger::Broadcast(MessageKeys::CapacityBoostReceived,
                         Bundle()
                             .Set(MessageKeys::CapacityBoostKey, boost)
                             .Set(MessageKeys::CapacityBoostTypeKey, GlobalCapacityBoostType::Helicopter));
    Messenger::Broadcast(MessageKeys::HelicopterStartActivity);
    // The end of an earlier boost must not switch off the flag while the new one runs.
    _boostEnd.Stop();
    _boostEnd = Invoke(static_cast<float>(boost.boostDuration), DeactivateHelicopter);
}

void HelicopterController::DeactivateHelicopter() { Context::DataHelper().SetString(ActivatedKey, "0"); }

} // namespace Vorsa
