/*
 * Searches the bonus catalogue from front to back, so the first match wins. The pointers returned
 * lead into BonusesData and must not outlive it.
 */
#include "economy/setup/BonusesSetup.h"

#include <algorithm>

namespace Vorsa {

BonusList BonusesSetup::GetAllRewardedBonuses() const {
    BonusList bonuses;
    for (const BonusData& data : BonusesData) {
        if (data.CanBeRewarded) bonuses.push_back(std::make_shared<Bonus>(data));
    }
    return bonuses;
}

const BonusData* BonusesSetup::TryGetBonusView(const Bonus& bonus) const {
    const auto found = std::ranges::find_if(BonusesData, [&](const BonusData& data) {
        // The constructor of Bonus narrowed the ratio to float, so the entry's is narrowed too;
        // otherwise 1.1 would not match itself. Duration is not compared, so a bonus with a
        // changed duration still finds its entry.
        return data.Type == bonus.Type && static_cast<float>(data.SpeedRatio) == bonus.SpeedRatio &&
               data.CapacityRatio == bonus.CapacityRatio;
    });
    return found != BonusesData.end() ? &*found : nullptr;
}

const BonusData* BonusesSetup::Find(BonusType type) const {
    const auto found = std::ranges::find(BonusesData, type, &BonusData::Type);
    return found != BonusesData.end() ? &*found : nullptr;
}

bool BonusesSetup::Contains(BonusType type, int capacityRatio) const {
    return std::ranges::any_of(
        BonusesData, [&](const BonusData& data) { return data.Type == type && data.CapacityRatio == capacityRatio; });
}

} // namespace Vorsa
