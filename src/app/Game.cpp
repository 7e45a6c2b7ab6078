/*
 * Brings a run up in a fixed order, types first and then scene 0, and afterwards advances it one
 * turn at a time.
 */
#include "app/Game.h"

#include "app/GameTypes.h"
#include "core/Context.h"
#include "engine/content/Template.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

Game::Game(const Options& options, Clock& clock) : _platform(options.platform, clock), _engine(options.engine) {
    RegisterGameTypes();
    // Subscribed before scene 0 is asked for, so that the first switch can already reach the
    // handler.
    if (options.testingPanel) PerRun<Scenes>().Loaded.Add(this, AddTestingPanel);
    PerRun<Scenes>().Load(0);
    PerRun<Scenes>().SwitchIfDue();
}

void Game::AddTestingPanel() {
    if (Context::Exists() && !FindWithTag("Testing Canvas")) Template("Templates/Testing/Panel").Instantiate();
}

void Game::Tick(float seconds, bool draw) {
    _platform.Tick();
    if (!_engine.IsPaused()) _engine.RunFrame(seconds, draw);
}

} // namespace Vorsa
