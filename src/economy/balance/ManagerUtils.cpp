/*
 * Creates random managers and turns a manager's skill into factors for the rest of the game.
 * CreateManager picks the location and the look and leaves skill, saving and numbering to
 * GameBalance::BuyManager. The getters share one helper and differ only in the skill they ask for.
 */
#include "economy/balance/ManagerUtils.h"

#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/scene/Random.h"

namespace Vorsa {

namespace {

// A BonusValue of 0.5 gives 1.5 for the matching skill. Because the neutral value is 1, callers
// can multiply or divide without testing for a manager.
float SkillFactor(const Manager* manager, ManagerBonusType skill) {
    return manager && manager->BonusType == skill ? 1 + manager->BonusValue : 1;
}

} // namespace

std::shared_ptr<Manager> ManagerUtils::CreateManager(const LocationDataContainer& locations, bool isSpecial) {
    const auto candidates = locations.GetAll();
    // The pick is dereferenced at once, so the container must hold at least one location.
    const LocationData& data = *Random::Pick(candidates);
    // The bound is one past Manger10, and the roll starts at 1, as with skills.
    const auto look = static_cast<ManagerViewType>(Random::Range(1, static_cast<int>(ManagerViewType::Manger10) + 1));
    std::string nameKey = ManagersViewSetup::GetRandomNameKey();
    std::string historyKey = ManagersViewSetup::GetRandomHistoryKey();
    // GetLocation stores a record for the location if it had none.
    return GameBalance::BuyManager(LocationUtils::GetLocation(data), look, std::move(nameKey), std::move(historyKey),
                                   isSpecial);
}

float ManagerExtentions::GetMoveDurationDivider(const Manager* manager) {
    return SkillFactor(manager, ManagerBonusType::Moving);
}

float ManagerExtentions::GetCapacityMultiplier(const Manager* manager) {
    return SkillFactor(manager, ManagerBonusType::Capacity);
}

float ManagerExtentions::GetRobberyDurationDivider(const Manager* manager) {
    return SkillFactor(manager, ManagerBonusType::RobberySpeed);
}

float ManagerExtentions::GetAdditionalMoneyMultiplier(const Manager* manager) {
    return SkillFactor(manager, ManagerBonusType::AdditionalMoney);
}

float ManagerExtentions::GetBagActionDurationDivider(const Manager* manager) {
    return SkillFactor(manager, ManagerBonusType::BagActionBonus);
}

} // namespace Vorsa
