/*
 * Parses the command line, prepares the start time and runs one script through a Driver, turning
 * an exception into a message and exit code 1.
 */
#include "driver/CommandLine.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace Vorsa;
    try {
        Options options;
        std::string now = Driver::DefaultStart;
        std::string scriptName;
        const auto exitCode = ParseOptions(argc, argv, options, [&](CLI::App& app) {
            AddDriverOptions(app, options, now);
            app.add_option("script", scriptName, "The script, or - for standard input")->required();
        });
        if (exitCode) return *exitCode;

        const int64_t start = PrepareToDrive(now);
        std::ifstream file(scriptName);
        // For "-" the failed opening of a file by that name does not matter.
        if (scriptName != "-" && !file) throw std::runtime_error("cannot read " + scriptName);

        Driver driver(options, start);
        // Both branches are streams, which selects the stream overload of Run; the string overload
        // would take its argument as the script's text.
        driver.Run(scriptName == "-" ? std::cin : file);
        driver.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorsa-drive: " << error.what() << '\n';
        return 1;
    }
}
