/*
 * Reacts to scene loads and to calls from the game, and keeps the state of the rating request in
 * stored values rather than in members. A loaded scene gets its frame rate set again and its music
 * or ambience chosen. The rating request runs from a check through a delayed call to a dialog,
 * whose two answers set the same flag and so end the asking.
 */
#include "core/startup/GameController.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/data/DataHelper.h"
#include "core/services/AnalyticsUtils.h"
#include "core/services/Pages.h"
#include "core/util/Now.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "location/LocationController.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "progression/daily/DailyPrizeUtils.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <chrono>

namespace Vorsa {

namespace {

constexpr char TimeRateAppKey[] = "time_rate_app";
constexpr float RatePromptDelaySeconds = 10;

int64_t DayOfMonth() {
    using namespace std::chrono;
    // Both counts are whole days, so the date changes at midnight UTC; a difference of 31 days is
    // 1 February 1970 and gives 1. The result lies between 1 and 31, so a stored 0 matches no day.
    const days today(UtcNow() / TicksPerDay - UnixEpochTicks / TicksPerDay);
    return static_cast<unsigned>(year_month_day(sys_days(today)).day());
}

} // namespace

void GameController::ApplyFrameRate() {
    Preferences& preferences = Platform::Current().Preferences();
    if (!preferences.HasKey(PerformancePref)) preferences.SetInt(PerformancePref, 0);
    // A value other than 1 means the full 60.
    PerRun<Screen>().targetFrameRate = preferences.GetInt(PerformancePref) == 1 ? 30 : 60;
}

void GameController::OnEnabled() {
    ApplyFrameRate();
    PerRun<Screen>().keepAwake = true;
    // Must be matched by the removal in `OnDisabled`, as the event keeps a pointer to this object.
    PerRun<Scenes>().Loaded.Add(this, &GameController::LevelWasLoaded);
}

void GameController::OnDisabled() { PerRun<Scenes>().Loaded.Remove(this); }

void GameController::OnStart() {
    DailyPrizeUtils::UpdatePrizeTimes();
    // A frame later the location has built its floors.
    Invoke(0, [this] { CheckPrizes(); });
}

void GameController::LevelWasLoaded() {
    // The logo scene, shown again after a cloud load, sets a frame rate of its own.
    ApplyFrameRate();

    if (PerRun<Scenes>().Current() != "MapScene") {
        Context::MusicPlayer().PlayMusic("vorsa", MusicPlayer::Channel::Music, 0.25f, true);
        return;
    }
    // Loops are stopped first, so that the ambience started below is not cut off with them.
    Context::SoundPlayer().StopLoops();
    Context::MusicPlayer().StopChannel(MusicPlayer::Channel::Music);
    if (AudioSource* ambiance = Context::SoundPlayer().PlaySound("map_ambiance", MasterMixerGroup::SFX, 0.1f))
        ambiance->loop = true;
}

void GameController::CheckPrizes() {
    const LocationController* location = LocationController::Instance();
    if (location && location->CheckFloorsToShowPrize() && DailyPrizeUtils::HasPrize())
        VorsaDialogsContainer::Current().OfferDailyPrizesDialog();
}

void GameController::CheckWhetherNeedToShowRateAppDialog() {
    if (!Context::TutorialModule().IsComplete()) return;
    DataHelper& store = Context::DataHelper();
    // The first request leaves the day unstored until the dialog is due, so quitting within the
    // ten seconds does not use up that day.
    if (store.GetLong(ShownFirstTimeRateAppKey) == 0) {
        store.SetLong(ShownFirstTimeRateAppKey, 1);
        ScheduleRatePrompt();
    } else if (store.GetLong(RateAppShownKey) == 0 && store.GetLong(TimeRateAppKey) != DayOfMonth()) {
        // Say the dialog came up on the 5th: later calls that day find 5 stored and do nothing,
        // and a call on the 6th asks again.
        ScheduleRatePrompt();
        store.SetLong(TimeRateAppKey, DayOfMonth());
    }
}

void GameController::ScheduleRatePrompt() {
    // A second call during the wait starts the delay afresh instead of bringing up two dialogs.
    CancelInvokes();
    Invoke(RatePromptDelaySeconds, [this] { DelayedShow(); });
}

void GameController::DelayedShow() {
    ShowRateGameDialog();
    // Stores the day of the showing, which is not the day of the scheduling if the delay crosses
    // midnight. It is stored even if no dialogs container was found, so the next attempt waits for
    // another day.
    Context::DataHelper().SetLong(TimeRateAppKey, DayOfMonth());
}

void GameController::ShowRateGameDialog() {
    const auto decline = [] { Context::DataHelper().SetLong(RateAppShownKey, 1); };
    if (auto* dialogs = Find<VorsaDialogsContainer>())
        dialogs->ShowRateGameDialog(
            "rate_app_title", "rate_app", [this] { RateGame(); }, decline);
}

void GameController::RateGame() {
    Platform::Current().Desktop().OpenUrl(_pages->Store);
    Context::DataHelper().SetLong(RateAppShownKey, 1);
    AnalyticsUtils::SendRateOpened();
}

} // namespace Vorsa
