/*
 * Builds prizes of a single kind and derives a prize's type and chest counts from its fields, so
 * there is no stored type that could disagree with the contents.
 */
#include "progression/prizes/PrizeItem.h"

#include "economy/prizes/ChestType.h"

namespace Vorsa {

PrizeItem PrizeItem::OfDiamonds(int64_t count) {
    PrizeItem prize;
    prize.DiamondsCount = count;
    return prize;
}

PrizeItem PrizeItem::OfChests(ChestType type, int count) {
    PrizeItem prize;
    if (type == ChestType::BRONZE) prize.BronzeChestsCount = count;
    if (type == ChestType::GOLD) prize.GoldChestsCount = count;
    if (type == ChestType::PLATINUM) prize.PlatinumChestsCount = count;
    return prize;
}

PrizeType PrizeItem::GetType() const {
    // Five diamonds alone are DIAMONDS, but with one bonus they are a PACK, as are two bonuses.
    // Chests or money make a PACK even on their own; a prem pack decides the type only when
    // nothing else is there.
    const bool mixed = BonusNumbers.size() > 1 || (DiamondsCount > 0 && !BonusNumbers.empty());
    if (mixed || HasChests() || MoneyCountMinutes > 0) return PrizeType::PACK;
    if (DiamondsCount > 0) return PrizeType::DIAMONDS;
    if (!BonusNumbers.empty()) return PrizeType::BONUS;
    return PremPurchaseType == PremPurchaseType::NONE ? PrizeType::NONE : PrizeType::PREM;
}

int PrizeItem::ChestsCount(ChestType type) const {
    switch (type) {
    case ChestType::BRONZE: return BronzeChestsCount;
    case ChestType::GOLD: return GoldChestsCount;
    case ChestType::PLATINUM: return PlatinumChestsCount;
    default: return 0;
    }
}

} // namespace Vorsa
