/*
 * Runs the game from start menu to payout. StartGame sets the flag that lets OnFrame work; each
 * frame then picks the leader, points the camera at him, advances the clock and refreshes the
 * speed rate and score. UpdateGroup has to come before FollowLeader, which ends the run if the
 * chosen leader is down. Robbers register through AddUnit and read the speed rate back, so the
 * clock here sets everybody's pace. Ending the run clears the flag, which stops the frame work and
 * pausing.
 */
#include "minigames/runner/RunnerController.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/scenes/SceneData.h"
#include "core/text/LargeNumber.h"
#include "economy/income/IncomeUtils.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/runner/FollowCamera.h"
#include "minigames/runner/RunnerAiController.h"
#include "minigames/runner/RunnerPanels.h"
#include "minigames/runner/RunnerPlayerController.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr float MusicPitch = 1.3f;
constexpr double IncomeSharePerSecond = 0.5;
constexpr float SpeedGainPerSecond = 0.005f;
constexpr float GlideDistance = 15;
constexpr float GlideSeconds = 3.5f;
constexpr float RespawnHeadStart = 0.2f;
constexpr float FarAway = 1000;

} // namespace

void RunnerController::OnCreated() {
    Context::MusicPlayer().MusicChangeSpeed(MusicPitch, 0);
    for (Node* node : {&_firstPlayer->GetNode(), &_policeAi->GetNode(), &_gameOverPanel->GetNode(), _pausePanel.Get(),
                       _scorePanel.Get()})
        node->SetActive(false);
    _startMenu->SetActive(true);
    ShowRunControls(false);
}

void RunnerController::OnStart() {
    _pauseButton->Clicked.Add(this, &RunnerController::PauseGeme);
    _resumeButton->Clicked.Add(this, &RunnerController::ResumeGeme);
    _jumpButton->Jump.Add(this, &RunnerController::Jump);
    // Time flows again during the way out, and a run that the player has left must not end in a payout.
    _mapButton->Clicked.Add(this, [this] { _gameStarted = false; });
    // The key's presence is what counts, not its value.
    if (Context::SceneData().GetObject(RESTART_DATA_KEY).has_value()) StartGame();
}

void RunnerController::StartGame() {
    ShowRunControls(true);
    // With the screen's left edge at -9 the officer starts at -13.4, keeping his own height.
    SpawnAi(RunnerAiController::EntryMargin);
    for (Node* node : {&_firstPlayer->GetNode(), &_policeAi->GetNode(), _scorePanel.Get()}) node->SetActive(true);
    _startMenu->SetActive(false);
    _gameStarted = true;
    Context::SoundPlayer().PlaySound("alarm", MasterMixerGroup::SFX, 0.3f);
}

void RunnerController::RestoreGame() {
    const std::vector<Node*> points = FindAllWithTag("RespawnPoint");
    if (points.empty()) return;
    const glm::vec2 camera = _virtualCamera->GetNode().Position();
    const Node* nearest =
        std::ranges::min(points, {}, [camera](const Node* point) { return glm::distance(point->Position(), camera); });

    // The officer goes far left first, because UpdateGroup holds up any robber whose x is smaller
    // than his.
    SpawnAi(FarAway);
    for (const auto& unit : std::exchange(_units, {}))
        if (unit) unit->GetNode().Destroy();
    Node& robber = _player.Instantiate();
    robber.SetPosition(nearest->Position());
    _firstUnit = &robber.Require<RunnerPlayerController>();
    _virtualCamera->target = &robber;
    Invoke(RespawnHeadStart, [this] { SpawnAi(0); });
}

void RunnerController::SpawnAi(float margin) {
    Node& officer = _policeAi->GetNode();
    officer.SetPosition({FollowCamera::LeftEdge() - margin, officer.Position().y});
}

void RunnerController::AddUnit(RunnerPlayerController& unit) { _units.emplace_back(&unit); }

void RunnerController::OnFrame() {
    if (!_gameStarted) return;
    UpdateGroup();
    FollowLeader();
    _timer += Time::Delta();
    // After 60 seconds the rate is 1 + 60 * 0.005 = 1.3. It is 0 until the first frame of the run,
    // so units have no pace to aim for before that.
    _speedRate = 1 + _timer * SpeedGainPerSecond;
    _score->SetText("$" + LargeNumber::ToString(CalculateScore()));
}

void RunnerController::UpdateGroup() {
    // Drops references that have become null, such as those of removed robbers, so that the loop
    // can use each unit unchecked.
    std::erase(_units, nullptr);
    RunnerPlayerController* leader = nullptr;
    _unitCount = 0;
    for (const auto& unit : _units) {
        // A robber who is down still counts here. With robbers at 10, 14 and 12 the one at 14
        // leads, and if he has fallen, the run ends even though the others are up.
        if (!leader || unit->X() > leader->X()) leader = unit.Get();
        if (unit->GetNode().IsActive()) ++_unitCount;
        // With the officer at 11, a robber at 10 is caught and one at 12 is not. This happens
        // before FollowLeader looks at the leader, so a caught leader ends the run in the same
        // frame.
        if (_policeAi->X() > unit->X()) unit->HoldByPolice();
    }
    // With an empty group the previous leader is kept.
    if (leader) _firstUnit = leader;
}

void RunnerController::FollowLeader() {
    if (_firstUnit) _virtualCamera->target = &_firstUnit->GetNode();
    if (!_virtualCamera->target) {
        ShowGameOverPanel(HoldType::NONE);
        return;
    }
    const auto& followed = _virtualCamera->target->Require<RunnerPlayerController>();
    // When the last visible robber's controller is disabled, the camera glides on by itself.
    // Following is switched off first, since it would set the camera's position against the tween;
    // the flag keeps the glide from starting again.
    if (!_camMoved && _unitCount == 1 && !followed.IsEnabled()) {
        _camMoved = true;
        _virtualCamera->SetEnabled(false);
        Node& camera = _virtualCamera->GetNode();
        Tweens::MoveX(camera, camera.Position().x + GlideDistance, GlideSeconds);
    }
    if (!followed.IsLife()) ShowGameOverPanel(followed.HoldType());
}

void RunnerController::ShowGameOverPanel(HoldType cause) {
    // Clearing the flag first means no later frame gets here again, which matters because
    // SetupPanel pays the score out.
    _gameStarted = false;
    ShowRunControls(false);
    _virtualCamera->SetEnabled(false);
    _scorePanel->SetActive(false);
    _gameOverPanel->GetNode().SetActive(true);
    _gameOverPanel->SetupPanel(CalculateScore(), cause);
    _policeAi->HoldUp();
}

void RunnerController::SetPaused(bool paused) {
    // Ignored outside a run, so a late click can neither stop time nor bring the run's buttons
    // back.
    if (!_gameStarted) return;
    ShowRunControls(!paused);
    _pausePanel->SetActive(paused);
    Time::SetScale(paused ? 0 : 1);
}

void RunnerController::ShowRunControls(bool running) {
    _jumpButton->GetNode().SetActive(running);
    _pauseButton->GetNode().SetActive(running);
    _mapButton->GetNode().SetActive(!running);
}

void RunnerController::Jump() {
    if (!_firstUnit) return;
    // Everyone gets the leader's present x, so the group jumps one after another at the same spot.
    // With the leader at 20, a robber at 17 runs on and takes off at about 20.
    for (const auto& unit : _units)
        if (unit) unit->Jump(_firstUnit->X());
}

double RunnerController::CalculateScore() {
    // For 60 seconds, an income of 200 and three coins: 60 * 0.5 * 200 + 3 * 200 = 6600.
    return static_cast<double>(_timer) * IncomeSharePerSecond * GetIncome() + _unitsMoney;
}

double RunnerController::GetIncome() {
    // A positive income is looked up once and kept for the run; zero or less is looked up again at
    // the next call, and counts as 1 meanwhile.
    if (_income <= 0) _income = IncomeUtils::GetGlobalActiveIncomePerSecond(*_locationDataContainer);
    return _income > 0 ? _income : 1;
}

} // namespace Vorsa
