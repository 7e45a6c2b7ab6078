#pragma once

#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "engine/content/Read.h"

/// Shortcuts to a game in progress, written straight into the store.
namespace Vorsa::Syndicate {

inline const LocationDataContainer& Locations() { return *VorsaContext::SettingsHolder().LocationDataContainer; }

/// Gives the workplace a manager with the skill at 50%.
inline void Staff(const std::shared_ptr<Workplace>& workplace, ManagerBonusType skill = ManagerBonusType::None) {
    auto manager = std::make_shared<Manager>();
    manager->LocationType = workplace->LocationType;
    manager->BonusType = skill;
    manager->BonusValue = 0.5F;
    VorsaContext::DataHelper().Set(manager);
    workplace->ManagerId = manager->Id;
    VorsaContext::DataHelper().Set(workplace);
}

/// Builds the location's chain with so many floors, all under managers without a skill.
inline void Found(LocationType type, int floors) {
    const auto& names = LoadConfig<WorkplacesViewSetup>("Config/Workplaces/City");
    GameBalance::InitializeIfNeed(Locations().Get(type), names);
    for (int number = 1; number <= floors; ++number) GameBalance::BuyRobbery(Locations().Get(type), number, names, 1);
    for (const auto& workplace : VorsaContext::DataHelper().GetAllWorkplaces(type)) Staff(workplace);
}

/// Puts a bonus of the catalogue into the inventory.
inline std::shared_ptr<Bonus> GiveBonus(BonusType type) {
    auto bonus = std::make_shared<Bonus>(*VorsaContext::SettingsHolder().BonusesSetup->Find(type));
    VorsaContext::DataHelper().Set(bonus);
    return bonus;
}

} // namespace Vorsa::Syndicate
