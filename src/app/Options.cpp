/*
 * Turns the command line into an `Options` through CLI11, whose bindings write straight into the
 * caller's object. A bad value and a bad option end in the same handlers, so the caller gets
 * either nothing, meaning carry on, or an exit code.
 */
#include "app/Options.h"

#include "core/Context.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace Vorsa {
namespace {

glm::vec2 ParseScreenSize(const std::string& text) {
    constexpr int MinSide = 180;
    constexpr int MaxSide = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    stream >> width >> cross >> height;
    // `720x1280` reads to the end of the text and passes; `720x1280p` leaves a letter over and
    // `720x` has no height, so both are refused. Sides of exactly 180 or 8192 pass.
    if (stream.fail() || !stream.eof() || cross != 'x' || std::min(width, height) < MinSide ||
        std::max(width, height) > MaxSide)
        throw CLI::ValidationError("--screen", "expected a size such as 720x1280");
    return {width, height};
}

} // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::function<void(CLI::App&)>& addMore) {
    CLI::App app("Vorsa: an idle tycoon game about a cartoon crime syndicate");
    app.add_option("--data-dir", options.platform.dataDir, "Where the save lies (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--cloud-dir", options.platform.cloudDir, "Where the cloud copy lies (default: in the data folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.engine.screenPixels = ParseScreenSize(text); },
           "The logical screen (default: 720x1280)")
        ->type_name("WxH");
    app.add_flag("--testing-panel", options.testingPanel, "Adds the developers' panel to every scene");
    app.set_version_flag("--version", fmt::format("Vorsa {}", Context::AppVersion), "Says which version this is");
    // Must come before `parse`, which knows only the options declared by then.
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI11 derives `Success` from `ParseError`, so this handler has to stand first, or a
        // request for help would end as an error with code 2.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorsa: " << error.what() << '\n';
        return 2;
    }
}

} // namespace Vorsa
