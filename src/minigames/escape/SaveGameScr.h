#pragma once

#include <cstddef>

namespace Vorsa {

/// Keeps the escape game's chosen vehicle between launches.
namespace SaveGameScr {

/// A stored number that names none of the vehicles gives the first.
void LoadGame(size_t vehicleCount);
void SaveGame();

} // namespace SaveGameScr

} // namespace Vorsa
