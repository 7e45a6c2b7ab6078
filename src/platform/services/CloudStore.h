#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorsa {

/// Texts by key, shared between the player's machines.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    /// Starts to bring this machine up to date.
    virtual void Synchronize() = 0;
    /// Once for each synchronisation that has ended: whether it succeeded.
    virtual std::optional<bool> PollSynchronized() = 0;

    /// Nothing when the key is missing or cannot be read.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    /// False when it could not be stored; the old text then stays.
    virtual bool SetString(std::string_view key, std::string_view text) = 0;
};

} // namespace Vorsa
