#pragma once

#include "platform/services/CloudStore.h"
#include "platform/services/EventQueue.h"

#include <filesystem>

namespace Vorsa {

/// A file for each key. Files are replaced atomically, so a folder that another program syncs never carries half a
/// save.
class FolderCloudStore final : public CloudStore {
public:
    explicit FolderCloudStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Synchronize() override;
    std::optional<bool> PollSynchronized() override { return _results.Poll(); }
    std::optional<std::string> GetString(std::string_view key) const override;
    bool SetString(std::string_view key, std::string_view text) override;

private:
    std::filesystem::path _folder;
    EventQueue<bool> _results;
};

} // namespace Vorsa
