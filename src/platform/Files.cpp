/*
 * Reads files whole and replaces them whole. A replacement is first written to a draft beside the
 * target and forced to disk, then renamed over it, which on one file system is a single step.
 */
#include "platform/Files.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace Vorsa {

namespace {

bool WriteToDisk(const std::filesystem::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    // The sync must succeed before the rename, or a crash could leave the new name on content that
    // never reached the disk.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // The file is closed even after a failed write, and an error that shows up only on closing
    // counts as well.
    return std::fclose(file) == 0 && written;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, but one that shrank after it was measured gives
    // nothing.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    // Two games may share a cloud folder, so each process has a draft of its own.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    spdlog::error("Cannot write {}: {}", path.string(), std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

} // namespace Vorsa
