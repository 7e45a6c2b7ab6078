#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class FODGameController;
class GameControll;
class RunnerGameOverPanel;

/// A button that restarts whichever mini-game its scene holds.
class MiniGameButtonRestart : public Component, public PointerListener {
    void OnStart() override;
    void OnPointerClick(const Pointer& pointer) override;

    Ref<RunnerGameOverPanel> _runnerGameOverPanel;
    Ref<FODGameController> _fodGameController;
    Ref<GameControll> _gameControll;
};

} // namespace Vorsa
