#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Vorsa {

/// Plays the script in the real game, in a process of its own on the data folder with its clock at `utcTicks`. Once
/// the game prints the line of `mark 1` and its writer has had the time to save, kills it with SIGKILL, as a crash or
/// a power cut would. Gives the driver's last words when it ended by itself first, and nothing otherwise.
std::string PlayAndKill(const std::filesystem::path& data, const std::string& script, int64_t utcTicks);

} // namespace Vorsa
