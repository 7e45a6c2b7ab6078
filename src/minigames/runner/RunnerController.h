#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "minigames/runner/HoldType.h"

namespace Vorsa {

class Button;
class FollowCamera;
class JumpButtonController;
class Label;
class LoadSceneButton;
class LocationDataContainer;
class RunnerAiController;
class RunnerGameOverPanel;
class RunnerPlayerController;

/// One run, from the start menu to the game-over panel; the next one comes with a new scene. The camera follows the
/// robber who is furthest ahead, and his end is the run's.
class RunnerController : public Component {
public:
    /// Handed to the next scene, it skips the start menu.
    static constexpr char RESTART_DATA_KEY[] = "RunnerController_restart";

    void StartGame();
    /// Puts one new robber in the group's place, at the nearest node tagged "RespawnPoint".
    void RestoreGame();
    void AddUnit(RunnerPlayerController& unit);
    /// A coin: one second of the player's income.
    void AddMoney() { _unitsMoney += GetIncome(); }
    double CalculateScore();

    /// What everybody's speed is multiplied by; it grows with the run.
    float SpeedRate() const { return _speedRate; }
    /// The robbers of the group who are still to be seen.
    int UnitCount() const { return _unitCount; }

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void UpdateGroup();
    void FollowLeader();
    void ShowGameOverPanel(HoldType cause);
    void PauseGeme() { SetPaused(true); }
    void ResumeGeme() { SetPaused(false); }
    void SetPaused(bool paused);
    void ShowRunControls(bool running);
    void Jump();
    /// Puts the officer so far left of the screen.
    void SpawnAi(float margin);
    /// Per second; 1 for a player who earns nothing.
    double GetIncome();

    Config<LocationDataContainer> _locationDataContainer;
    Ref<FollowCamera> _virtualCamera;
    Ref<Label> _score;
    Ref<Node> _scorePanel;
    Ref<Node> _startMenu;
    Ref<Node> _pausePanel;
    Ref<RunnerGameOverPanel> _gameOverPanel;
    Ref<RunnerPlayerController> _firstPlayer;
    Ref<RunnerAiController> _policeAi;
    Ref<Button> _pauseButton;
    Ref<Button> _resumeButton;
    Ref<LoadSceneButton> _mapButton;
    Ref<JumpButtonController> _jumpButton;
    Template _player;

    /// In the order they joined.
    std::vector<Ref<RunnerPlayerController>> _units;
    Ref<RunnerPlayerController> _firstUnit;
    int _unitCount = 0;
    bool _gameStarted = false;
    bool _camMoved = false;
    float _timer = 0;
    float _speedRate = 0;
    double _unitsMoney = 0;
    double _income = 0;

    BOOST_DESCRIBE_CLASS(RunnerController, (Component), (), (),
                         (_locationDataContainer, _virtualCamera, _score, _scorePanel, _startMenu, _pausePanel,
                          _gameOverPanel, _firstPlayer, _policeAi, _pauseButton, _resumeButton, _mapButton, _jumpButton,
                          _player))
};

} // namespace Vorsa
