#pragma once

#include "app/Options.h"

namespace Vorsa {

/// One launch of the game: the platform and the engine, with the first scene asked for. Destroying it is the quit.
/// The window, or the driver, feeds it input and time.
class Game : Object {
public:
    Game(const Options& options, Clock& clock);

    Engine& GetEngine() { return _engine; }
    /// One turn of the main loop; while paused only the platform's services run.
    void Tick(float seconds, bool draw);

private:
    static void AddTestingPanel();

    Platform _platform;
    Engine _engine;
};

} // namespace Vorsa
