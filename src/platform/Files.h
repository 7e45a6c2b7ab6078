#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vorsa {

/// The bytes of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file so that a reader, or a restart after a crash, finds either the old content or the new.
/// A failure is logged, leaves the old file in place and gives false.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace Vorsa
