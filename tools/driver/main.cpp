#include "driver/Driver.h"

#include <CLI/CLI.hpp>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace Vorsa;
    try {
        Options options;
        std::string now = Driver::DefaultStart;
        std::string scriptName;
        const auto exitCode = ParseOptions(argc, argv, options, [&](CLI::App& app) {
            app.add_option("--seed", options.engine.seed, "Seeds the game's dice and the monkey's");
            app.add_option("--now", now, "Where the clock starts")->capture_default_str();
            app.add_option("script", scriptName, "The script, or - for standard input")->required();
        });
        if (exitCode) return *exitCode;

        // Standard output belongs to the script's own lines.
        spdlog::set_default_logger(spdlog::stderr_color_mt("drive"));
        spdlog::set_level(spdlog::level::warn);
        spdlog::cfg::load_env_levels();

        const auto start = ParseIsoTime(now);
        if (!start) throw std::runtime_error("--now: expected a time such as " + std::string(Driver::DefaultStart));
        std::ifstream file(scriptName);
        if (scriptName != "-" && !file) throw std::runtime_error("cannot read " + scriptName);

        Driver driver(options, *start);
        driver.Run(scriptName == "-" ? std::cin : file);
        driver.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorsa-drive: " << error.what() << '\n';
        return 1;
    }
}
