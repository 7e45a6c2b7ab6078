/*
 * Claims a folder for this process before anything in it is read or written. The constructor
 * creates the folder, checks its access rights, takes a lock on a file inside it and only then
 * clears old drafts. The lock lives as long as the open descriptor, which the destructor closes.
 */
#include "platform/DataFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Vorsa {

namespace {

[[noreturn]] void RefuseUnwritable(const std::filesystem::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}", path.string(), reason));
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : _path(path.empty() ? DefaultPath() : path) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) RefuseUnwritable(_path, error.message());
    if (access(_path.c_str(), W_OK | X_OK) != 0) RefuseUnwritable(_path, std::strerror(errno));

    // Close-on-exec matters here: a program started by the game would otherwise inherit the
    // descriptor and could keep the lock after the game has ended.
    _lockFile = open((_path / "vorsa.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) RefuseUnwritable(_path, std::strerror(errno));
    // `LOCK_NB` makes a second copy fail at once instead of waiting for the first to quit.
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(_lockFile);
        throw std::runtime_error(fmt::format("Vorsa is already running with the data folder {}", _path.string()));
    }
    SweepDrafts();
}

void DataFolder::SweepDrafts() const {
    // A draft is named after its file and the process that wrote it, "preferences.json.4242.tmp". With the lock held
    // no other process writes here, so every draft was left by a game that ended while it wrote.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_path, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".tmp") || !entry.is_regular_file(error)) continue;
        const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
        // For "preferences.json.4242.tmp" the part after the last dot of the stem is "4242", so
        // the file goes. "notes.tmp" and "notes.old.tmp" have no number there and stay.
        const size_t dot = stem.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == stem.size() ||
            !std::ranges::all_of(stem.substr(dot + 1), [](char letter) { return letter >= '0' && letter <= '9'; }))
            continue;
        std::filesystem::remove(entry.path(), error);
    }
}

DataFolder::~DataFolder() { close(_lockFile); }

std::filesystem::path DataFolder::DefaultPath() {
    // The XDG rules want an absolute path here; a relative one is passed over in favour of HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "vorsa";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vorsa";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir");
}

} // namespace Vorsa
