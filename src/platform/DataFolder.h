#pragma once

#include <filesystem>

namespace Vorsa {

/// The folder that holds the player's files, held for one running copy of the game at a time.
/// The lock belongs to the process, so a killed game leaves nothing behind that blocks the next, and the drafts that
/// it may have left are swept away when the next takes the folder.
class DataFolder {
public:
    /// Creates the folder when missing; an empty path means `DefaultPath`.
    /// Throws `std::runtime_error` when it cannot be written or another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// "vorsa" in the user's XDG data folder.
    static std::filesystem::path DefaultPath();

private:
    /// Removes the drafts that killed games left while they replaced a file.
    void SweepDrafts() const;

    std::filesystem::path _path;
    int _lockFile = -1;
};

} // namespace Vorsa
