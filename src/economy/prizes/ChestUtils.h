#pragma once

#include "economy/prizes/ChestType.h"

#include <cstdint>

namespace Vorsa {

/// The player's stock of chests: one saved count for each kind.
namespace ChestUtils {

int64_t GetChestsCount(ChestType type);
/// Adds a signed count, saves the stock and returns it.
int64_t AddChests(ChestType type, int64_t count);

} // namespace ChestUtils

} // namespace Vorsa
