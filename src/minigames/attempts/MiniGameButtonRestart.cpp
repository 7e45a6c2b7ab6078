#include "minigames/attempts/MiniGameButtonRestart.h"

#include "engine/scene/Find.h"
#include "minigames/escape/GameControll.h"
#include "minigames/flying/FODGameController.h"

namespace Vorsa {

void MiniGameButtonRestart::OnStart() {
    _fodGameController = Find<FODGameController>();
    _gameControll = Find<GameControll>();
}

void MiniGameButtonRestart::OnPointerClick(const Pointer&) {
    if (_fodGameController)
        _fodGameController->OnRestartGameClicked();
    else if (_gameControll && _gameControll->IsGameStarted())
        _gameControll->PressRestartGame();
    else if (_gameControll)
        _gameControll->PressStartGame();
}

} // namespace Vorsa
