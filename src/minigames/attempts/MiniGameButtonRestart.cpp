/*
 * Looks up the possible mini-game controllers once at the start and passes a click to the first
 * one found.
 */
#include "minigames/attempts/MiniGameButtonRestart.h"

#include "engine/scene/Find.h"
#include "minigames/escape/GameControll.h"
#include "minigames/flying/FODGameController.h"
#include "minigames/runner/RunnerPanels.h"

namespace Vorsa {

void MiniGameButtonRestart::OnStart() {
    _runnerGameOverPanel = Find<RunnerGameOverPanel>();
    _fodGameController = Find<FODGameController>();
    _gameControll = Find<GameControll>();
}

// The runner is tried first, then the flying game, then the escape game, where a click starts a
// game that is not yet running.
void MiniGameButtonRestart::OnPointerClick(const Pointer&) {
    if (_runnerGameOverPanel)
        _runnerGameOverPanel->TryRestartGame();
    else if (_fodGameController)
        _fodGameController->OnRestartGameClicked();
    else if (_gameControll && _gameControll->IsGameStarted())
        _gameControll->PressRestartGame();
    else if (_gameControll)
        _gameControll->PressStartGame();
}

} // namespace Vorsa
