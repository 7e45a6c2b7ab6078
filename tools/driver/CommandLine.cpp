/*
 * Prepares what a program needs before it makes a `Driver`: the shared options, the log and the
 * start time.
 */
#include "driver/CommandLine.h"

#include "driver/Driver.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Vorsa {

void AddDriverOptions(CLI::App& app, Options& options, std::string& now) {
    app.add_option("--seed", options.engine.seed, "Seeds the game's dice and the monkey's");
    // The help shows what `now` holds at this call, so the caller sets its default first.
    app.add_option("--now", now, "Where the clock starts")->capture_default_str();
}

int64_t PrepareToDrive(const std::string& now) {
    // Standard output belongs to the program's own lines.
    spdlog::set_default_logger(spdlog::stderr_color_mt("drive"));
    // Set before the environment is read, so that `SPDLOG_LEVEL` can still override it.
    spdlog::set_level(spdlog::level::warn);
    spdlog::cfg::load_env_levels();
    PrefixEveryLine(*spdlog::default_logger());

    const auto start = ParseIsoTime(now);
    if (!start) throw std::runtime_error("--now: expected a time such as " + std::string(Driver::DefaultStart));
    return *start;
}

} // namespace Vorsa
