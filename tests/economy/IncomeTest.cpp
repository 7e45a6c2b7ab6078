/*
 * Checks income per second as a chain of floors, lift and couriers in which the slowest link sets
 * the result, and then what is priced from that income. Syndicate fills the store with locations
 * and staff, while PlainCity supplies round setups so that each expected value can be worked out
 * by hand. Managers and bonuses are changed directly on the stored records between readings.
 */
#include "economy/EconomyTest.h"
#include "economy/income/IncomeUtils.h"
#include "economy/income/WorkerUtils.h"
#include "economy/packs/PremPurchaseUtils.h"

namespace Vorsa {

namespace {

using namespace IncomeUtils;
using IncomeTest = EconomyTest;
using Syndicate::Locations;

/// Round figures: a floor earns 10 in 5 s, the lift 30 in 1 s with one floor, the couriers 30 in 6 s.
LocationData PlainCity() {
    LocationData city;
    city.Type = LocationType::City;
    for (WorkplaceSetup* setup : {&city.RobberySetup, &city.CollectingSetup, &city.DeliveringSetup}) {
        setup->BaseCapacity = 30;
        setup->DropGrabDuration = 1;
        setup->MoveDuration = 2;
    }
    // Has to follow the loop, which gives all three setups the same figures. The floor's 5 s are
    // two moves, two drops or grabs and one robbery of 1 s each.
    city.RobberySetup.BaseCapacity = 10;
    city.RobberySetup.MoveDuration = 1;
    city.RobberySetup.RobberyDuration = 1;
    return city;
}

// Needs no game, only plain numbers. None and Room share the 13 s cycle, Alcohol takes longer and
// the others less; a value outside the enum throws instead of falling back to a default.
TEST(WorkerUtilsTest, EachPremiumFloorOverlapsItsStepsInItsOwnWay) {
    using enum PremiumType;
    const std::pair<PremiumType, float> cases[]{{None, 13},  {Room, 13},   {Alcohol, 14},   {Money, 10.5F},
                                                {Gun, 8.5F}, {Cellar, 10}, {Dealer, 11.5F}, {Safe, 6 + 40.F / 7}};
    for (const auto& [type, seconds] : cases)
        EXPECT_FLOAT_EQ(WorkerUtils::CalculateRobberyWorkCycleDuration(type, 2, 1, 0.5F, 8), seconds);
    EXPECT_THROW(WorkerUtils::CalculateRobberyWorkCycleDuration(PremiumType{99}, 2, 1, 1, 8), std::out_of_range);
}

TEST_F(IncomeTest, ALocationEarnsWhatItsWeakestLinkCarries) {
    Syndicate::Found(LocationType::City, 0);
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 0);
    Syndicate::Found(LocationType::City, 1);
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 2);

    const auto floor = Store().GetRobberyWorkplace(LocationType::City, 1);
    Syndicate::Staff(floor, ManagerBonusType::Capacity);
    // A Capacity manager leaves this floor's 10 / 5 = 2 as it is, while AdditionalMoney raises it
    // by half to 3.
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 2);
    Syndicate::Staff(floor, ManagerBonusType::AdditionalMoney);
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 3);
    floor->Capacity = 1000;
    // The floor could now bring 200 or more a second, but the couriers carry only 30 / 6 = 5.
    // Their own Capacity manager lifts that to 7.5.
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 5);
    Syndicate::Staff(Store().GetDeliveringWorkplace(LocationType::City), ManagerBonusType::Capacity);
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 7.5);
    // One link without a manager stops the income of the whole location.
    Store().GetCollectingWorkplace(LocationType::City)->ManagerId = 0;
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 0);
}

TEST_F(IncomeTest, BonusesCountOnlyWhereTheyRun) {
    Syndicate::Found(LocationType::City, 1);
    const auto doubleBoth = Syndicate::GiveBonus(BonusType::Bonus4);
    const auto tripleLoad = Syndicate::GiveBonus(BonusType::Bonus3);
    Store().GetRobberyWorkplace(LocationType::City, 1)->BonusId = doubleBoth->Id;
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 2) << "a stale id must not reach into the inventory";
    // Any start time other than zero marks a bonus as started, but it still has to belong to this
    // location to count.
    doubleBoth->StartTime = tripleLoad->StartTime = 1;
    doubleBoth->LocationType = LocationType::Bank;
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 2);
    doubleBoth->LocationType = tripleLoad->LocationType = LocationType::City;
    // Both bonuses count although the floor's BonusId names only one. The loads add up to 2 + 3 =
    // 5, the doubled speed multiplies them, and the base of 2 becomes 20.
    EXPECT_EQ(GetActiveIncomePerSecond(PlainCity()), 2 * 2 * (2 + 3));
}

TEST_F(IncomeTest, PremiumDurationsApplyToTheListedCityFloors) {
    PremiumFloorsSetup premium;
    premium.PremiumFloorsData.resize(3);
    premium.PremiumFloorsData[2].MoveDuration = 10;
    premium.PremiumFloorsData[2].RobberyDuration = 100;
    WorkplaceSetup setup = PlainCity().RobberySetup;
    setup.PremiumFloorsSetup = &premium;
    const auto cycle = [&](int64_t number, LocationType location) {
        Robbery floor;
        floor.Number = number;
        // Set by hand, as nothing initializes this local floor.
        floor.SpeedRate = 1;
        return WorkerUtils::GetWorkCycleDuration(floor, setup, nullptr, location);
    };
    // Floor 3 reads entry 2 of the list: two moves of 10, a robbery of 100 and two seconds of drop
    // and grab make 122. An entry left at its defaults, a floor past the end and another location
    // all keep the plain 5.
    EXPECT_EQ(cycle(3, LocationType::City), 122);
    EXPECT_EQ(cycle(1, LocationType::City), 5);
    EXPECT_EQ(cycle(4, LocationType::City), 5);
    EXPECT_EQ(cycle(3, LocationType::Bank), 5);
}

TEST_F(IncomeTest, AdvertsDiamondsAndAbsencesArePricedByTheGamesIncome) {
    // Before any location is founded there is no income, and these fixed amounts apply instead.
    EXPECT_EQ(GetIncomeFromAds(), 60);
    EXPECT_EQ(GameBalance::GetDiamondPrice(Locations()), 100);

    Syndicate::Found(LocationType::City, 1);
    Syndicate::Found(LocationType::Bank, 1);
    const double income = GetGlobalActiveIncomePerSecond(Locations());
    EXPECT_EQ(income, GetActiveIncomePerSecond(Locations().Get(LocationType::City)) +
                          GetActiveIncomePerSecond(Locations().Get(LocationType::Bank)));
    EXPECT_EQ(GetIncomeFromAds(), income * 60);
    EXPECT_EQ(GameBalance::GetDiamondPrice(Locations()), income * 30);
    // An hour away pays 90 s worth of active income, or 3600 / 40.
    EXPECT_DOUBLE_EQ(GetPassiveIncome(TicksPerHour, Locations()), income * 90);
    PremPurchaseUtils::SetPurchased(PremPurchaseType::X2_ACTIVE_INCOME, true);
    // The variable still holds the income from before the pack, and against that the hour away now
    // pays four times as much, not twice.
    EXPECT_DOUBLE_EQ(GetPassiveIncome(TicksPerHour, Locations()), income * 360);
}

} // namespace

} // namespace Vorsa
