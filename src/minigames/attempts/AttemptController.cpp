/*
 * Keeps a daily count of used attempts in the store, under keys of its own for each mini-game, and
 * mirrors it in texts, advert images and buttons. Enabling reads the count before drawing it;
 * afterwards the view is redrawn when an attempt is used or the state of the video changes.
 */
#include "minigames/attempts/AttemptController.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/adverts/AdsViewController.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr std::string_view MINIGAME_TIME_PREF_PREFIX = "AttemptController_miniGame_time_";
constexpr std::string_view MINIGAME_ATTEMPTS_PREF_PREFIX = "AttemptController_miniGame_attempts_";
constexpr auto ParamName = "P0";

} // namespace

void AttemptController::OnEnabled() {
    UpdateAttemptsCount();
    UpdateView();
    Context::AdsHelper().OnVideoStateChanged.Add(this, &AttemptController::OnVideoStateChanged);
}

void AttemptController::OnDisabled() { Context::AdsHelper().OnVideoStateChanged.Remove(this); }

std::string AttemptController::Key(std::string_view prefix) const {
    return std::string(prefix) + EnumName(_miniGameType);
}

void AttemptController::UpdateAttemptsCount() {
    DataHelper& store = Context::DataHelper();
    const int64_t now = Platform::Current().Clock().UtcTicks();
    // Whole days are compared, not elapsed time: a stamp from 23:59 on day 100 is out of date at
    // 00:01 on day 101. If the clock is set back, the stored day is the later one and the count
    // stays.
    if (store.GetLong(Key(MINIGAME_TIME_PREF_PREFIX)) / TicksPerDay < now / TicksPerDay) {
        store.SetLong(Key(MINIGAME_TIME_PREF_PREFIX), now);
        store.SetLong(Key(MINIGAME_ATTEMPTS_PREF_PREFIX), 0);
    }
    _attempts = std::max<int64_t>(store.GetLong(Key(MINIGAME_ATTEMPTS_PREF_PREFIX)), 0);
}

// Nothing stops a use beyond the limit: with 3 allowed, a fourth use leaves -1, which the view
// shows as 0.
void AttemptController::UseAttempt() {
    Context::DataHelper().SetLong(Key(MINIGAME_ATTEMPTS_PREF_PREFIX), ++_attempts);
    UpdateView();
}

void AttemptController::UpdateView() {
    const int64_t left = std::max<int64_t>(GetAttemptsLeft(), 0);
    for (const auto& text : _attemptsTexts) text->SetParameter(ParamName, std::to_string(left));
    for (const auto& image : _adsImages) image->GetNode().SetActive(left == 0);
    // With no attempts left, a button still works while a rewarded video is ready to be offered.
    for (const auto& button : _buttons) button->interactable = left > 0 || Context::AdsHelper().HasRewardedVideo();
}

bool AttemptController::IsLeaving() { return PerRun<Scenes>().IsLoading(); }

// Without a dialogs container in the scene, neither callback is called.
void AttemptController::OfferAdvert(std::function<void()> accepted, std::function<void()> declined) {
    if (auto* dialogs = Find<VorsaDialogsContainer>())
        dialogs->ShowTwoButtonsDialog("", "runner_attempt", std::move(accepted), std::move(declined));
}

} // namespace Vorsa
