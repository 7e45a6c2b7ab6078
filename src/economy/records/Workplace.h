#pragma once

#include "core/data/Record.h"
#include "core/scenes/LocationType.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vorsa {

enum class WorkplaceKind { Robbery, Collecting, Delivering };

/// One link of a location's production chain. Each kind is stored in a table of its own.
struct Workplace : Record {
    static constexpr char PrimaryKey[] = "Id";
    static constexpr std::array Ignored{"SpeedRate",  "WorkersCount", "Capacity",
                                        "Next1Price", "Next5Price",   "Next10Price"};

    virtual WorkplaceKind Kind() const = 0;

    int Id = 0;
    Vorsa::LocationType LocationType = LocationType::None;
    int64_t Level = 0;
    bool Purchased = false;
    int64_t Number = 0; ///< The floor, from 1; always 1 for the other kinds.
    std::string NameKey;
    int ManagerId = 0;
    int BonusId = 0; ///< The running bonus that was handed over last.
    double BagMoney = 0;

    // These follow from the level, and are 0 until GameBalance::InitializeWorkplace has run.
    float SpeedRate = 0;
    int64_t WorkersCount = 0;
    double Capacity = 0;
    double Next1Price = 0;
    double Next5Price = 0; ///< Of that single level, not the sum up to it.
    double Next10Price = 0;
};
BOOST_DESCRIBE_STRUCT(Workplace, (Record),
                      (Id, LocationType, Level, Purchased, Number, NameKey, ManagerId, BonusId, BagMoney, SpeedRate,
                       WorkersCount, Capacity, Next1Price, Next5Price, Next10Price))

/// A floor whose robbers fill a bag.
struct Robbery final : Workplace {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Workplaces.Robbery";

    WorkplaceKind Kind() const override { return WorkplaceKind::Robbery; }

    int SkinNumber = 0;
    int PremiumTypeNumber = 0; ///< The entry in the location's `PremiumFloorsSetup`; 0 for an ordinary floor.
};
BOOST_DESCRIBE_STRUCT(Robbery, (Workplace), (SkinNumber, PremiumTypeNumber))

/// The lift that gathers the floors' bags.
struct Collecting final : Workplace {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Workplaces.Collecting";

    WorkplaceKind Kind() const override { return WorkplaceKind::Collecting; }
};
BOOST_DESCRIBE_STRUCT(Collecting, (Workplace), ())

/// The couriers who carry the money to the wallet.
struct Delivering final : Workplace {
    static constexpr char FullName[] = "Vorsa.App.Gameplay.Model.Workplaces.Delivering";

    WorkplaceKind Kind() const override { return WorkplaceKind::Delivering; }
};
BOOST_DESCRIBE_STRUCT(Delivering, (Workplace), ())

} // namespace Vorsa
