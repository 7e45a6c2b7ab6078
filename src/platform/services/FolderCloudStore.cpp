/*
 * Keeps each text in a file named by its key. Synchronising only makes sure that the folder exists
 * and queues the outcome for polling.
 */
#include "platform/services/FolderCloudStore.h"

#include "platform/Files.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void FolderCloudStore::Synchronize() {
    // A folder that already exists is no error, so repeated calls succeed.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) spdlog::warn("The cloud folder {} cannot be reached: {}", _folder.string(), error.message());
    _results.Push(!error);
}

std::optional<std::string> FolderCloudStore::GetString(std::string_view key) const {
    return ReadWholeFile(_folder / key);
}

bool FolderCloudStore::SetString(std::string_view key, std::string_view text) {
    return ReplaceFile(_folder / key, text);
}

} // namespace Vorsa
