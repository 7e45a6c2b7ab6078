#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorsa {

class LocationDataContainer;
struct Bonus;
struct BonusSetData;
struct BonusesSetup;
struct Chest;
struct Manager;

/// What one chest held; each list is ordered from the least valuable item up.
struct ChestLoot {
    /// Draws a chest's items and grants them, takes the chest from the stock and announces it. The wallet's counters
    /// stay as they were until `ShowInWallet`.
    static ChestLoot Open(const Chest& chest, const BonusesSetup& catalogue, const LocationDataContainer& locations);

    /// Lets the counters on screen catch up with what was granted.
    void ShowInWallet() const;

    double TotalMoney() const;
    int64_t TotalDiamonds() const;

    std::vector<double> money;
    std::vector<int64_t> diamonds;
    std::vector<std::shared_ptr<Bonus>> bonuses;
    std::vector<const BonusSetData*> bonusSets;
    std::vector<std::shared_ptr<Manager>> managers;
};

} // namespace Vorsa
