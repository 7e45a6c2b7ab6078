/*
 * Gates each run behind an attempt or an advert, and settles it at the end. The start panel uses
 * up an attempt and starts the run in the present scene, while the game-over panel reloads the
 * scene with a key that makes the next RunnerController start by itself. Both fall back on an
 * advert when no attempts are left, and both test again whether the player is leaving when the
 * advert's callback arrives.
 */
#include "minigames/runner/RunnerPanels.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "core/scenes/SceneData.h"
#include "core/scenes/SceneLoader.h"
#include "core/services/AnalyticsUtils.h"
#include "core/text/LargeNumber.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/runner/RunnerController.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {
namespace {

constexpr char AnalyticsPlace[] = "Runner attempt";
constexpr float PayDelay = 0.25f;

struct Ending {
    const char* textKey;
    const char* sound;
};

/// By `HoldType`.
constexpr Ending Endings[] = {
    {"", "gameover"},
    {"runner_by_police", "caught"},
    {"runner_by_car", "car_horn"},
    {"runner_by_hole", "gameover"},
};

void RestartGame() {
    // Tested here as well as in TryRestartGame, because this also runs as the callback of a video,
    // when the player may already be on the way out.
    if (AttemptController::IsLeaving()) return;
    AnalyticsUtils::SendAdsShown(AnalyticsPlace);
    Context::SceneData().AddObject(RunnerController::RESTART_DATA_KEY, true);
    Context::SceneLoader().LoadSceneAsync("RunnerScene");
}

} // namespace

void StartPanelController::OnStart() {
    _startButton->Clicked.Add(this, &StartPanelController::TryStartGame);
    // Once the player has chosen to leave, the start button no longer spends an attempt.
    _loadSceneButton->Clicked.Add(this, [this] { _canStart = false; });
}

void StartPanelController::TryStartGame() {
    if (!_canStart || AttemptController::IsLeaving()) return;
    if (_attemptController->GetAttemptsLeft() > 0) {
        StartRoutine(_loadSceneButton->DelayForLoadButton());
        _attemptController->UseAttempt();
        StartGame();
        return;
    }
    AttemptController::OfferAdvert([this] {
        StartRoutine(_loadSceneButton->DelayForLoadButton());
        // The callback holds a Ref instead of the bare pointer, since the panel may be gone by the
        // time the video ends.
        Context::AdsHelper().PlayRewardedVideo(
            [panel = Ref(this)] {
                if (panel) panel->StartGame();
            },
            ADPlacement::minigame_runner_start);
    });
}

void StartPanelController::StartGame() {
    if (!IsLive() || AttemptController::IsLeaving()) return;
    AnalyticsUtils::SendAdsShown(AnalyticsPlace);
    GetNode().GetInParents<RunnerController>()->StartGame();
}

void RunnerGameOverPanel::SetupPanel(double score, HoldType cause) {
    _scoreText->SetCustomFormatter(LargeNumber::ToStringWithDollarChar);
    _scoreText->SetTargetValue(score, false);
    // Paid at once, so that a game that ends meanwhile does not lose it; the wallet shows it a moment later.
    CountText(score);

    // The cause is used as an index, so the table needs one entry per HoldType in the same order:
    // BY_CAR is 2 and picks the car horn.
    const Ending& ending = Endings[static_cast<size_t>(cause)];
    // Without a cause there is nothing to explain, so the description's whole parent node is
    // hidden.
    _gameOverDescription->GetNode().Parent()->SetActive(cause != HoldType::NONE);
    _gameOverDescription->SetText(ending.textKey);
    Context::SoundPlayer().PlaySound(ending.sound, MasterMixerGroup::SFX, 0.4f);
}

void RunnerGameOverPanel::CountText(double score) { PlayerState::AppendMoneyCount(score, PayDelay); }

void RunnerGameOverPanel::TryRestartGame() {
    if (AttemptController::IsLeaving()) return;
    if (_attemptController->GetAttemptsLeft() > 0) {
        _attemptController->UseAttempt();
        RestartGame();
    } else {
        AttemptController::OfferAdvert([] { Context::AdsHelper().PlayVideo(RestartGame); });
    }
}

void JumpButtonController::OnPointerDown(const Pointer&) {
    // Finishes the wobble of the previous press first, so that quick presses do not build on a
    // half-played one.
    Tweens::Complete(*_face);
    Tweens::Punch(*_face, -0.12f, 0.25f);
    Jump();
}

} // namespace Vorsa
