// Plays the real game through the driver and kills it (SIGKILL) at random moments, then checks the save: that it opens,
// passes SQLite's integrity check, holds one game whole (never a mix across a rebirth or a cloud load), lacks at most
// the last moments of play, and holds no level or manager without its price; and that the next launch offers no more
// absence than has passed. docs/robustness.md tells how to run it.

#include "crash/Trial.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

using namespace Vorsa::Crash;

int main(int argc, char** argv) {
    Settings settings;
    CLI::App app("Kills the game at random moments and checks its save after each kill");
    app.add_option("--drive", settings.drive, "The driver program")->capture_default_str();
    app.add_option("--folder", settings.folder, "A folder of its own; it is emptied first")->capture_default_str();
    app.add_option("--kills", settings.kills)->capture_default_str();
    app.add_option("--seed", settings.seed, "Seeds the moments of the kills and the actions")->capture_default_str();
    app.add_option("--max-loss-ms", settings.maxLossMs, "The play a save may lack")->capture_default_str();
    app.add_option("--longest-run", settings.longestRun, "Seconds before a kill, at most")->capture_default_str();
    app.add_flag("--verbose", settings.verbose, "A line for each kill");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    // A long trial is followed as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Trial(settings).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorsa-crash: {}\n", error.what());
        return 2;
    }
}
