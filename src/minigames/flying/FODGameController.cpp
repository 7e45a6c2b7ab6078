/*
 * Takes a game from the start screen to its result. `TryStart` checks for an attempt or offers an
 * advert, `StartGame` resets the scene and starts the throw, and the start view's two events then
 * move the camera and let the bag fall. The bag's own events end the game through `WinGame` or
 * `LooseGame`. `_started`, `_finished` and `_bagDropped` carry the phase, and `OnFrame` follows
 * the bag once the last of them is set.
 */
#include "minigames/flying/FODGameController.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/services/AnalyticsUtils.h"
#include "economy/balance/GameBalance.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/flying/FODBag.h"
#include "minigames/flying/FODScenery.h"
#include "minigames/flying/FODScreens.h"
#include "minigames/flying/FODStartView.h"
#include "minigames/flying/FODTrapController.h"

namespace Vorsa {
namespace {

/// How far below the shaft's bottom the camera may see.
constexpr float StreetDepth = 14.6f;

} // namespace

void FODGameController::OnCreated() {
    _startView->OnDropAnimStarted.Add(this, &FODGameController::OnDropAnimStarted);
    _startView->OnDropAnimCompleted.Add(this, &FODGameController::OnDropAnimCompleted);
    _prize = GameBalance::GetDiamondPrice(*_locationDataContainer);
}

void FODGameController::OnStart() {
    // Any earlier, and the music that every scene load starts would replace it.
    Context::MusicPlayer().PlayMusic("fod_music", MusicPlayer::Channel::Music, 0.5f, true);
    _camera = &Camera::Main()->GetNode();
    _cameraStartPosition = _camera->Position();
    SetUpShaft();
    _bag->Hide();
    _screensController->ShowStartScreen();
    _bag->OnHpChanged.Add(this, &FODGameController::OnHpChanged);
    _bag->OnWin.Add(this, [this] { StartRoutine(WinGame()); });
    _bag->OnLoose.Add(this, &FODGameController::OnLoose);
}

void FODGameController::SetUpShaft() {
    const float top = _startView->GetForegroundBottom();
    const float bottom = top - _height;
    _sky->Setup(_startView->GetSkyBottom());
    _clouds->Setup(_startView->GetSkyTop());
    _background->Setup(_startView->GetBackgroundBottom());
    _foreground->Setup(top, bottom);
    _bottomView->Setup(bottom);
    _trapController->Setup(bottom);
    // For a top at 0, a height of 100 and an orthographic size of 10 this is -104.6, which puts
    // the view's lower edge 14.6 below the bottom.
    _cameraMinY = bottom - StreetDepth + Camera::Main()->orthographicSize;
}

void FODGameController::TryStart(ADPlacement placement) {
    // A paused game still counts as running, so a start is refused there; `RestartGame` doesn't
    // pass through this test.
    if (IsRunning() || AttemptController::IsLeaving()) return;
    if (_attemptController->GetAttemptsLeft() > 0) {
        StartGame();
        _attemptController->UseAttempt();
        return;
    }
    AttemptController::OfferAdvert([this, placement] {
        AnalyticsUtils::SendAdsShown("Fly or die attempt");
        Context::AdsHelper().PlayRewardedVideo([this] { StartGame(); }, placement);
    });
}

void FODGameController::StartGame() {
    _ambianceSource.Play();
    // A camera move left over from the last throw would pull it away from the start again.
    Tweens::Kill(*_camera);
    _camera->SetPosition(_cameraStartPosition);
    _bag->ResetBag();
    // `ResetBag` puts the bag at its start position, so hiding it has to come after.
    _bag->Hide();
    for (const auto& bonusBag : _bonusBags->Children()) {
        // Switching it off first makes `OnEnabled` run even for a bag that is still active, so it
        // too gets a new place.
        bonusBag->SetActive(false);
        bonusBag->SetActive(true);
    }
    _gameScreen->SetDistance(_height);
    _screensController->ShowGameScreen();
    _started = true;
    // `OnFrame` leaves the camera alone until the bag is dropped, so the throw can move it.
    _finished = _bagDropped = false;
    _startView->StartGame(_bag->NormalYSpeed());
    OnHpChanged(1);
}

void FODGameController::OnDropAnimStarted() {
    Tweens::Move(*_camera, _bag->StartPosition(), FODStartView::ThrowSeconds(_bag->NormalYSpeed()))
        .SetEase(Ease::InCubic);
}

void FODGameController::OnDropAnimCompleted() {
    _bag->Show();
    _bag->StartFall();
    _trapController->ResetTraps();
    _trapController->StartMove();
    _bagDropped = true;
}

void FODGameController::OnFrame() {
    if (!_bagDropped) return;
    const float bagY = _bag->GetNode().Position().y;
    _camera->SetPosition({_cameraStartPosition.x, std::max(bagY, _cameraMinY)});
    // After a fall of 30 out of 100 units this shows 70; past the bottom it stays at 0.
    _gameScreen->SetDistance(std::max(_height - (_bag->StartPosition().y - bagY), 0.0f));
}

void FODGameController::OnHpChanged(float hp) { _gameScreen->SetBagPrize(_prize * std::max(hp, 0.0f)); }

Routine FODGameController::WinGame() {
    _finished = true;
    // Worked out before the wait, since a restart is accepted during it and sets the health back
    // to 1, while the win screen must show the sum that was paid.
    const double earned = _prize * _bag->Hp();
    PlayerState::AppendMoneyCount(earned, -1);
    Context::SoundPlayer().PlaySound("cash_register", MasterMixerGroup::SFX, 0.4f);
    co_await Seconds(1.25f);
    _ambianceSource.Stop();
    _winScreen->SetMoney(earned);
    _screensController->ShowWinScreen();
}

void FODGameController::OnLoose(const std::string& cause) {
    _looseScreen->SetLooseText(cause);
    StartRoutine(LooseGame());
}

Routine FODGameController::LooseGame() {
    _finished = true;
    co_await Seconds(1.5f);
    _ambianceSource.Stop();
    _screensController->ShowLooseScreen();
    Context::SoundPlayer().PlaySound("gameover", MasterMixerGroup::SFX, 0.5f);
}

void FODGameController::PauseGame() {
    if (!IsRunning()) return;
    _ambianceSource.Stop();
    Context::SoundPlayer().StopPlayingSounds();
    _bag->SetPaused(true);
    _screensController->ShowPauseScreen();
    _trapController->SetPaused(true);
}

void FODGameController::ResumeGame() {
    if (!IsRunning()) return;
    _ambianceSource.Play();
    _bag->SetPaused(false);
    _screensController->ShowGameScreen();
    _trapController->SetPaused(false);
}

} // namespace Vorsa
