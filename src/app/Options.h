#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

#include <functional>

namespace CLI {
class App;
}

namespace Vorsa {

/// How a game is launched.
struct Options {
    PlatformOptions platform;
    EngineOptions engine;
    bool testingPanel = false;
};

/// Reads the options that the game and the driver share, and those that `addMore` declares. Gives the exit code
/// when the program should end here: after the help, or after one line about a wrong option.
std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});

} // namespace Vorsa
