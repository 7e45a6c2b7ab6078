#include "app/Game.h"

#include "app/GameTypes.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

Game::Game(const Options& options, Clock& clock) : _platform(options.platform, clock), _engine(options.engine) {
    RegisterGameTypes();
    PerRun<Scenes>().Load(0);
    PerRun<Scenes>().SwitchIfDue();
}

void Game::Tick(float seconds, bool draw) {
    _platform.Tick();
    if (!_engine.IsPaused()) _engine.RunFrame(seconds, draw);
}

} // namespace Vorsa
