#pragma once

namespace Vorsa {

/// Whether today's surprise of each of the two surprise packs is still to be collected.
namespace DailySurpriseUtils {

bool HasRegularSurprise();
bool HasSpecialSurprise();
void OnRegularSurpriseCollected();
void OnSpecialSurpriseCollected();

} // namespace DailySurpriseUtils

} // namespace Vorsa
