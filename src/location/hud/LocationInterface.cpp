/*
 * Connects the location's buttons to their dialogs and runs two timed windows, a speed-up and an
 * upgrade discount, each started by a rewarded video. A finished video stores the current time
 * under a key of this location, and the state of a window is worked out from that time at each
 * refresh. CheckForReward refreshes both windows: every second, when a countdown ends and when the
 * availability of videos changes. The refreshes do nothing until OnStart has set `_started`.
 */
#include "location/hud/LocationInterface.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/data/DataHelper.h"
#include "core/services/AnalyticsUtils.h"
#include "core/services/ServicesHelper.h"
#include "core/util/EnumName.h"
#include "economy/balance/GameBalance.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/records/Location.h"
#include "engine/math/Saturate.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "location/LocationController.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

// Both windows last 300 seconds, counted from the stored time.
constexpr int64_t WindowTicks = 300 * TicksPerSecond;
constexpr float RushPitch = 1.3f;
constexpr float PitchChangeSeconds = 2;

VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }

LocationController& Here() { return *Ref(LocationController::Instance()); }

int64_t Now() { return Platform::Current().Clock().UtcTicks(); }

int64_t RebirthRate() { return SaturateCast<int64_t>(GameBalance::GetRebirthCapacityRate()); }

// The location's type comes first in the key, so each type of location has windows of its own.
std::string WindowKey(const char* suffix) { return EnumName(Here().GetLocation()->Type) + suffix; }

/// Shows a window as idle or running, and gives the ticks that it has left.
int64_t ShowWindow(const char* keySuffix, Button& button, Node& title, CountdownTimer& timer) {
    // With a start stored at second 1000, the window ends at 1300: at 1100 there are 200 seconds
    // left and it runs, at 1400 the result is -100 and it is idle. The saturating arithmetic keeps
    // an extreme stored value from wrapping round.
    const int64_t end = SaturatingAdd(Context::DataHelper().GetLong(WindowKey(keySuffix)), WindowTicks);
    const int64_t remaining = SaturatingSubtract(end, Now());
    const bool running = remaining > 0;
    title.SetActive(!running);
    timer.GetNode().SetActive(running);
    // A new video can be started only when the window is over and a video is ready.
    button.interactable = !running && Context::AdsHelper().HasRewardedVideo();
    // A running window is no reason to look switched off.
    button.animated = !running;
    // Each refresh starts the countdown anew from the current time, so the timer cannot drift from
    // the stored window.
    if (running) timer.StartCountdown(Now(), remaining);
    return remaining;
}

} // namespace

void LocationInterface::OnCreated() {
    ResourcePanel::OnCreated();
    // A change time of 0 restores the normal speed at once, in case the music was still fast.
    Context::MusicPlayer().MusicChangeSpeed(1, 0);
}

void LocationInterface::OnEnabled() {
    ResourcePanel::OnEnabled();
    InvokeRepeating(1, 1, [this] { CheckForReward(); });
}

void LocationInterface::OnStart() {
    // Must be set before the CheckForReward at the end, which would otherwise skip both windows.
    _started = true;
    _bonusesController = Find<BonusesController>();
    // A frame later the workplaces have let go of the bonus that ended.
    if (_bonusesController)
        _bonusesController->CardUnset.Add(this, [this] { Invoke(0, [this] { OnIncomeChanged(); }); });
    ConnectButtons();

    if (_rebirthRateText) _rebirthRateText->SetText("x" + std::to_string(RebirthRate()));
    // A rate of 1 multiplies nothing, so the button appears only above it.
    if (_rebirthButton) _rebirthButton->GetNode().SetActive(GameBalance::GetRebirthCapacityRate() > 1);

    for (CountdownTimer* timer : {_speedUpTimer.Get(), _upgradeDiscountTimer.Get()})
        if (timer) timer->OnCountdownEnd.Add(this, &LocationInterface::CheckForReward);
    // ShowWindow reads the availability of a video, so the buttons have to be refreshed when it
    // changes.
    Context::AdsHelper().OnVideoStateChanged.Add(this, [this](bool /*videoAvailable*/) { CheckForReward(); });
    CheckForReward();
}

void LocationInterface::ConnectButtons() {
    // A button that is not assigned is skipped, so a layout may leave out those it doesn't need.
    // The action can be a method or a lambda.
    const auto connect = [this](const Ref<Button>& button, auto action) {
        if (button) button->Clicked.Add(this, action);
    };
    connect(_settingsButton, &LocationInterface::ShowSettingsDialog);
    connect(_bonusesButton, &LocationInterface::ShowBonusesDialog);
    connect(_wantedPersonsButton, &LocationInterface::ShowWantedPersonsDialog);
    connect(_statsButton, &LocationInterface::ShowStatsDialog);
    connect(_shopButton, &LocationInterface::ShowShop);
    connect(_chestsButton, &LocationInterface::ShowChestsDialog);
    connect(_dailyPrizesButton, &LocationInterface::ShowDailyPrizesDialog);
    connect(_laboratoryButton, &LocationInterface::ShowPremiumFloorsLaboratoryDialog);
    connect(_rebirthButton, &LocationInterface::ShowRebirthInfo);
    connect(_speedUpButton, &LocationInterface::ShowSpeedUpViewVideoDialog);
    connect(_upgradeDiscountButton, &LocationInterface::ShowDiscountViewVideoDialog);
    connect(_achievementsButton, [] { Context::ServicesHelper().ShowAchievements(); });
    connect(_leaderboardsButton, [] { Context::ServicesHelper().ShowLeaderboards(); });
}

void LocationInterface::ShowSettingsDialog() { Dialogs().ShowSettingsDialog(); }

// Needs the controller that OnStart looked up, so a scene with this button must have a
// BonusesController.
void LocationInterface::ShowBonusesDialog() { Dialogs().ShowBonusesDialogDialog(*_bonusesController); }

void LocationInterface::ShowWantedPersonsDialog() { VorsaDialogsContainer::Current().ShowWantedPersonsListDialog(); }

void LocationInterface::ShowChestsDialog() { Dialogs().ShowChestsListDialog(); }

void LocationInterface::ShowStatsDialog() { Dialogs().ShowStatsDialog(Here()); }

void LocationInterface::ShowShop() { Dialogs().ShowShopDialog(); }

void LocationInterface::ShowDailyPrizesDialog() { Dialogs().ShowDailyPrizesDialog(); }

// The laboratory opens only in the city; any other location gets the message that it is locked.
void LocationInterface::ShowPremiumFloorsLaboratoryDialog() {
    if (Here().GetLocation()->Type == LocationType::City)
        Dialogs().ShowLaboratoryDialog();
    else
        Dialogs().ShowOneButtonDialog("button_locked_dialog_title", "button_locked_dialog_message");
}

void LocationInterface::ShowRebirthInfo() {
    Dialogs().ShowOneButtonDialog("", {}, "RebirthInfoDialog_message", {GameBalance::GetRebirthCount(), RebirthRate()},
                                  {});
}

void LocationInterface::ShowSpeedUpViewVideoDialog() {
    Dialogs().ShowViewVideoDialog("SpeedUpVideoDialog_title", "SpeedUpVideoDialog_message",
                                  [this] { PlaySpeedUpVideo(); }, {});
}

void LocationInterface::ShowDiscountViewVideoDialog() {
    Dialogs().ShowViewVideoDialog("UpgradeDiscountVideoDialog_title", "UpgradeDiscountVideoDialog_message",
                                  [this] { PlayUpgradeDiscountVideo(); }, {});
}

void LocationInterface::PlaySpeedUpVideo() {
    // The panel may be gone by the time the video ends, so the callback holds a Ref and checks it
    // before use.
    Context::AdsHelper().PlayRewardedVideo([self = Ref(this)] {
        if (self) self->OnVideoSpeedUpShown();
    });
}

void LocationInterface::PlayUpgradeDiscountVideo() {
    Context::AdsHelper().PlayRewardedVideo([self = Ref(this)] {
        if (self) self->OnVideoDiscountShown();
    });
}

void LocationInterface::PlayAdditionalIncomeVideo() {
    // The callback is empty: this video starts no window here, and only the placement sets the
    // request apart.
    Context::AdsHelper().PlayRewardedVideo([] {}, ADPlacement::ads_bonus_multiplier);
}

void LocationInterface::OnVideoSpeedUpShown() {
    AnalyticsUtils::SendAdsShown("Speed up");
    // Has to be stored before the refresh, which reads it back. It replaces the old time, so a
    // video gives a full window from now and does not add to one that is running.
    Context::DataHelper().SetLong(WindowKey(LAST_SPEED_UP_TIME), Now());
    UpdateSpeedUpState();
}

void LocationInterface::OnVideoDiscountShown() {
    Context::DataHelper().SetLong(WindowKey(LAST_UPGRADE_DISCOUNT_TIME), Now());
    UpdateUpgradeDiscountState();
}

void LocationInterface::ShowSpeedUpPromo(bool value) {
    if (_speedUpPromoImage) _speedUpPromoImage->SetActive(value);
}

void LocationInterface::CheckForReward() {
    UpdateSpeedUpState();
    UpdateUpgradeDiscountState();
}

void LocationInterface::UpdateSpeedUpState() {
    // The repeating check starts in OnEnabled, and a location may have no such button, so both are
    // tested first.
    if (!_speedUpButton || !_started) return;
    const int64_t remaining = ShowWindow(LAST_SPEED_UP_TIME, *_speedUpButton, *_speedUpTitle, *_speedUpTimer);
    // The pitch glides up over 2 seconds only in the first second of the window, while more than
    // 299 seconds remain. With 250 left, as on entering the location in the middle of a window, it
    // is set at once. At the end it glides back.
    if (remaining > 0)
        Context::MusicPlayer().MusicChangeSpeed(RushPitch,
                                                remaining > WindowTicks - TicksPerSecond ? PitchChangeSeconds : 0);
    else
        Context::MusicPlayer().MusicChangeSpeed(1, PitchChangeSeconds);
    // Relies on ShowWindow having just set `interactable`, so the promo shows only when the button
    // can be used.
    ShowSpeedUpPromo(_speedUpButton->interactable);
    // Called at every refresh, also when nothing has changed, so the controller gets the same
    // value many times in a row.
    Here().SetSpeedUpActive(remaining > 0);
}

void LocationInterface::UpdateUpgradeDiscountState() {
    if (!_upgradeDiscountButton || !_started) return;
    const int64_t remaining =
        ShowWindow(LAST_UPGRADE_DISCOUNT_TIME, *_upgradeDiscountButton, *_upgradeDiscountTitle, *_upgradeDiscountTimer);
    // The discount follows the same stored-time rule as the speed-up, but leaves the music and the
    // promo alone.
    Here().SetUpgradeDiscountState(remaining > 0);
}

} // namespace Vorsa
