/*
 * Hires managers and prices them. A hire rolls a skill, takes its strength from a table and saves
 * both the manager and the location. The location's ManagerPurchasesCount drives the rest: it
 * numbers the managers, raises the price of the next one and widens the roll of ordinary skills.
 * Special managers are free and leave that count alone.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/balance/GameBalance.h"
#include "economy/records/Location.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Random.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Vorsa::GameBalance {

namespace {

// Whole percents; BuyManager divides them by 100 for BonusValue.
struct SkillPercent {
    int ordinary;
    int special;
};

/// By `ManagerBonusType`.
constexpr SkillPercent SkillPercents[]{{1, 1}, {50, 90}, {40, 80}, {40, 80}, {40, 80}, {20, 60}};
/// How far above its least value a late ordinary hire can roll: still well short of a special manager.
constexpr int OrdinarySpreadPercent = 20;

constexpr double FirstManagerPrices[]{100, 100, 100, 200, 800, 3200};
constexpr double ManagerPriceGrowth = 4.5;

} // namespace

std::shared_ptr<Manager> BuyManager(const std::shared_ptr<Location>& location, ManagerViewType viewType,
                                    std::string nameKey, std::string historyKey, bool isSpecial) {
    // Entry 0 is left out of the roll. The result is used both as the table index and as the
    // BonusType, so the two must stay in step.
    const int skill = Random::Range(1, static_cast<int>(std::size(SkillPercents)));
    const auto [ordinary, special] = SkillPercents[skill];
    const int percent =
        isSpecial ? special : CalculateBonusValueByProgress(ordinary, ordinary + OrdinarySpreadPercent, *location);

    auto manager = std::make_shared<Manager>();
    manager->LocationType = location->Type;
    manager->LocationNumber = SaturatingAdd(location->ManagerPurchasesCount, 1);
    manager->IsSpecial = isSpecial;
    manager->ViewType = viewType;
    manager->NameKey = std::move(nameKey);
    manager->HistoryKey = std::move(historyKey);
    manager->BonusType = static_cast<ManagerBonusType>(skill);
    manager->BonusValue = static_cast<float>(percent) / 100;
    Context::DataHelper().Set(manager);
    Messenger::Broadcast(MessageKeys::ManagerPurchased, Bundle().Set(MessageKeys::ManagerValue, manager));

    // A special manager also carries the next number, but as the count stays, the next ordinary
    // hire gets that same number and its price.
    if (!isSpecial) location->ManagerPurchasesCount = manager->LocationNumber;
    Context::DataHelper().Set(location);
    spdlog::info("Manager Created: HistoryKey:{}", manager->HistoryKey);
    return manager;
}

// The spread grows with the purchases and is full from 20 on. For 50 to 70 after 10 purchases,
// progress is 0.5 and the roll runs from 50 with a spread of 10. With no purchases the result is
// min.
int CalculateBonusValueByProgress(int min, int max, const Location& location) {
    const float progress = std::clamp(static_cast<float>(location.ManagerPurchasesCount) / 20, 0.F, 1.F);
    const auto spread = static_cast<int>(progress * static_cast<float>(max - min));
    return spread > 0 ? Random::Range(min, min + spread) : min;
}

double GetNextManagerPrice(const LocationData& data, const Location& location) {
    return GetManagerPrice(data, SaturatingAdd(location.ManagerPurchasesCount, 1));
}

// Ordinals start at 1. The sixth manager costs 3200, the last listed price, and the seventh 3200 *
// 4.5 = 14400. The location data plays no part in the price.
double GetManagerPrice(const LocationData&, int64_t ordinal) {
    constexpr int64_t Listed = std::ssize(FirstManagerPrices);
    if (ordinal >= 1 && ordinal <= Listed) return FirstManagerPrices[ordinal - 1];
    return FirstManagerPrices[Listed - 1] * std::pow(ManagerPriceGrowth, static_cast<double>(ordinal) - Listed);
}

double GetManagerPrice(const LocationData& data, const Manager& manager) {
    return manager.IsSpecial ? 0 : GetManagerPrice(data, manager.LocationNumber);
}

} // namespace Vorsa::GameBalance
