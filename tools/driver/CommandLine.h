#pragma once

#include "app/Options.h"

#include <string>

/// What the programs that play through a `Driver` have in common.
namespace Vorsa {

/// `--seed` and `--now`.
void AddDriverOptions(CLI::App& app, Options& options, std::string& now);

/// Sends the log to the error stream, warnings only, and gives the ticks of `--now`; throws if that is no time.
int64_t PrepareToDrive(const std::string& now);

} // namespace Vorsa
