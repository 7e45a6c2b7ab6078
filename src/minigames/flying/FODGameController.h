#pragma once

#include "core/adverts/ADPlacement.h"
#include "engine/content/Config.h"
#include "engine/scene/Component.h"
#include "minigames/flying/LoopedSound.h"

namespace Vorsa {

class AttemptController;
class FODBackController;
class FODBag;
class FODBottomView;
class FODGameScreen;
class FODLooseScreen;
class FODScreensController;
class FODStartView;
class FODTrapController;
class FODWinScreen;
class LocationDataContainer;

/// Runs the flying game: the throw, the fall with the camera behind it, and the result. The prize is the price of a
/// diamond when the scene was entered, times the bag's health on landing.
class FODGameController : public Component {
public:
    void OnStartGameClicked() { TryStart(ADPlacement::minigame_fly_or_die_start); }
    void OnRestartGameClicked() { TryStart(ADPlacement::minigame_fly_or_die_restart); }
    /// Starts anew without using an attempt.
    void RestartGame() { StartGame(); }
    /// These two act only while a game is under way.
    void PauseGame();
    void ResumeGame();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { _ambianceSource.Stop(); }

    bool IsRunning() const { return _started && !_finished; }
    void SetUpShaft();
    void TryStart(ADPlacement placement);
    void StartGame();
    void OnDropAnimStarted();
    void OnDropAnimCompleted();
    void OnHpChanged(float hp);
    void OnLoose(const std::string& cause);
    Routine WinGame();
    Routine LooseGame();

    Config<LocationDataContainer> _locationDataContainer;
    Ref<AttemptController> _attemptController;
    Ref<FODScreensController> _screensController;
    Ref<FODGameScreen> _gameScreen;
    Ref<FODWinScreen> _winScreen;
    Ref<FODLooseScreen> _looseScreen;
    /// The depth of the shaft, from the rooftop's picture to the street's.
    float _height = 100;
    Ref<FODStartView> _startView;
    Ref<FODBottomView> _bottomView;
    Ref<FODBackController> _sky;
    Ref<FODBackController> _clouds;
    Ref<FODBackController> _background;
    Ref<FODBackController> _foreground;
    Ref<FODTrapController> _trapController;
    Ref<FODBag> _bag;
    /// Holds the bonus bags.
    Ref<Node> _bonusBags;

    Ref<Node> _camera;
    glm::vec2 _cameraStartPosition{0};
    float _cameraMinY = 0;
    bool _started = false;
    bool _finished = false;
    bool _bagDropped = false;
    double _prize = 0;
    LoopedSound _ambianceSource{"fod_ambient", 0.2f};

    BOOST_DESCRIBE_CLASS(FODGameController, (Component), (), (),
                         (_locationDataContainer, _attemptController, _screensController, _gameScreen, _winScreen,
                          _looseScreen, _height, _startView, _bottomView, _sky, _clouds, _background, _foreground,
                          _trapController, _bag, _bonusBags))
};

} // namespace Vorsa
