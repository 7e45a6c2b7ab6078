#pragma once

#include "platform/services/GameNotification.h"

#include <filesystem>
#include <span>

namespace Vorsa {

/// Keeps notifications in a little-endian binary file while the game is in the background.
class DefaultSerializer {
public:
    explicit DefaultSerializer(std::filesystem::path file) : _file(std::move(file)) {}

    /// Every notification must have a delivery time.
    void Serialize(std::span<const GameNotification> notifications) const;
    /// A missing file gives none; a cut or damaged one gives none and a log line.
    std::vector<GameNotification> Deserialize() const;

private:
    std::filesystem::path _file;
};

} // namespace Vorsa
