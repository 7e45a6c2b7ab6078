#include "platform/DataFolder.h"

#include <fmt/format.h>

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

    _lockFile = open((_path / "vorsa.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) RefuseUnwritable(_path, std::strerror(errno));
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lockFile);
        throw std::runtime_error(fmt::format("Vorsa is already running with the data folder {}", _path.string()));
    }
}

DataFolder::~DataFolder() { close(_lockFile); }

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "vorsa";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vorsa";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir");
}

} // namespace Vorsa
