#pragma once

#include "core/data/Record.h"
#include "core/scenes/LocationType.h"

#include <cstdint>
#include <string>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(ManagerBonusType, None, Moving, Capacity, RobberySpeed, AdditionalMoney, BagActionBonus)
BOOST_DEFINE_ENUM_CLASS(ManagerViewType, None, Manger1, Manger2, Manger3, Manger4, Manger5, Manger6, Manger7, Manger8,
                        Manger9, Manger10)

/// Someone who keeps a workplace running and is good at one thing. Free while no workplace holds the `Id`.
struct Manager : Record {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Workplaces.Managers.Manager";
    static constexpr char PrimaryKey[] = "Id";

    int Id = 0;
    Vorsa::LocationType LocationType = LocationType::None;
    int64_t LocationNumber = 0; ///< Which hire of the location this was; it prices a resale.
    bool IsSpecial = false;
    ManagerViewType ViewType = ManagerViewType::None;
    std::string NameKey;
    std::string HistoryKey;
    ManagerBonusType BonusType = ManagerBonusType::None;
    float BonusValue = 0; ///< 0.4 is 40%.
};
BOOST_DESCRIBE_STRUCT(Manager, (Record),
                      (Id, LocationType, LocationNumber, IsSpecial, ViewType, NameKey, HistoryKey, BonusType,
                       BonusValue))

} // namespace Vorsa
