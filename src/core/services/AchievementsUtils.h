#pragma once

#include <cstdint>

/// The points at which progress would be reported to a game service. The local profile takes no reports: its screens
/// read the saved game instead.
namespace Vorsa::AchievementsUtils {

inline void OnWorkplacePurchased() {}
inline void OnLocationPurchased() {}
inline void OnBonusUsed() {}
inline void OnMapOpen() {}
inline void OnChestOpen() {}
inline void OnWantedSearchStarted() {}
inline void OnWantedSearchCompleted() {}
inline void OnDiamondsAdded(int64_t /*diamonds*/) {}
inline void OnMoneyAdded(double /*money*/) {}

// For the testing panel's buttons.
inline void TestAchiev1() {}
inline void TestAchiev2() {}
inline void TestAchiev3() {}

} // namespace Vorsa::AchievementsUtils
