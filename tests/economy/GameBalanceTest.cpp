/*
 * Pins the balance formulas for capacity, prices, speed, workers and managers to worked figures,
 * using small hand-made setups and, for some prices, the game's own location data. Workplaces are
 * built in memory, and InitializeWorkplace fills in what follows from their level. The upgrade
 * tests then check that the price quoted, the number of levels affordable and the state after
 * buying agree with each other, also for extreme levels and floor numbers.
 */
#include "economy/EconomyTest.h"
#include "economy/balance/LocationUtils.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/balance/SpecialUpgradesContainer.h"

#include <cmath>
#include <set>

namespace Vorsa {

namespace {

using namespace GameBalance;
using GameBalanceTest = EconomyTest;

template <class Kind> std::shared_ptr<Workplace> Make(int64_t number = 1, int64_t level = 1) {
    auto workplace = std::make_shared<Kind>();
    workplace->LocationType = LocationType::City;
    workplace->Number = number;
    workplace->Level = level;
    return workplace;
}

// The default PriceRatio of 1 takes the growth per level out of a price, which leaves the other
// factors to be seen on their own.
WorkplaceSetup SetupWith(double upgradePrice = 5, double priceRatio = 1) {
    WorkplaceSetup setup;
    setup.BaseCapacity = 10;
    setup.BaseWorkplacePrice_ = 2;
    setup.BaseUpgradePrice = upgradePrice;
    setup.PriceRatio = priceRatio;
    setup.NumberCapacityRatio = 10;
    setup.BaseDiamondsPrice = 10;
    setup.BaseDiamondPriceGrow = 2.5F;
    return setup;
}

// Most comparisons here are exact, so even reordering the multiplications in the formula can fail
// a row through rounding. The rows sit on both sides of jumps: the couriers go from 1125 at level
// 19 to 2924 at level 20.
TEST_F(GameBalanceTest, CapacitiesFollowStepsLeapsAndBands) {
    const struct {
        std::shared_ptr<Workplace> workplace;
        double capacity;
    } cases[]{
        {Make<Robbery>(1, 1), 10},
        {Make<Robbery>(1, 60), 5302},
        {Make<Robbery>(2, 2), 550},
        {Make<Robbery>(2, 9), 1070},
        {Make<Robbery>(2, 12), 2860},
        {Make<Robbery>(11, 450), 2.731614127658671e+31},
        {Make<Robbery>(32, 1), 3e+61},
        {Make<Collecting>(1, 10), 260},
        {Make<Collecting>(1, 2500), 2.041535317035258e+115},
        {Make<Delivering>(1, 19), 1125},
        {Make<Delivering>(1, 20), 2924},
        {Make<Delivering>(1, 499), 1.66494202994464e+24},
        {Make<Delivering>(1, 2500), 1.9747130665860596e+112},
    };
    for (const auto& [workplace, capacity] : cases)
        EXPECT_EQ(GetLevelCapacity(SetupWith(), *workplace, workplace->Level), capacity) << workplace->Level;

    // A stored value of 3 multiplies the 550 from the table above by 8, giving 4400.
    Store().SetLong("rebirthKey", 3);
    EXPECT_EQ(GetLevelCapacity(SetupWith(), *Make<Robbery>(2), 2), 550 * 8);
}

TEST_F(GameBalanceTest, PricesMatchTheWorkedFigures) {
    auto firstFloor = Make<Robbery>();
    EXPECT_EQ(GetLevelPrice(SetupWith(), firstFloor.get(), 2), 10);
    firstFloor->LocationType = LocationType::Bank;
    // The first floor's level 2 costs the plain base price of 5 in the Bank but twice that in the
    // City.
    EXPECT_EQ(GetLevelPrice(SetupWith(), firstFloor.get(), 2), 5);
    // A null workplace is accepted and yields the base upgrade price.
    EXPECT_EQ(GetLevelPrice(SetupWith(7), nullptr, 40), 7);
    EXPECT_NEAR(GetLevelPrice(SetupWith(5, 1.1), Make<Robbery>(2).get(), 3), 1637.35, 0.001);
    // Level 3 is two steps above level 1, and 4 * (1.05 * 1.2)^2 = 6.3504.
    EXPECT_NEAR(GetLevelPrice(SetupWith(4, 1.05), Make<Delivering>().get(), 3), 6.3504, 0.00001);
    EXPECT_EQ(GetLevelPrice(SetupWith(), Make<Collecting>().get(), 21), 169.97679147410685);
    EXPECT_DOUBLE_EQ(GetLevelPrice(SetupWith(), Make<Robbery>(32).get(), 2), 5 * 4 * 9.82e65);

    EXPECT_NEAR(GetWorkplacePrice(SetupWith(5, 1.1), 6), 3.3164e9, 1e5);
    EXPECT_DOUBLE_EQ(GetWorkplacePrice(SetupWith(), 31), 2 * 9.82e65 * 20);
    EXPECT_EQ(GetWorkplacePriceDiamonds(SetupWith(), 3), 17);

    const LocationData& city = Syndicate::Locations().Get(LocationType::City);
    EXPECT_LE(GetWorkplacePrice(city.RobberySetup, 1), 10) << "the starting money must buy the first floor";
    int64_t ordinal = 0;
    // The first three managers cost the same; from the fourth on the price goes up fourfold twice,
    // 200 to 800 to 3200, and then 4.5 times at each step, to 14400 and 64800.
    for (const double price : {100, 100, 100, 200, 800, 3200, 14400, 64800})
        EXPECT_EQ(GetManagerPrice(city, ++ordinal), price);
}

TEST_F(GameBalanceTest, OnlyCouriersSpeedUpAndOnlyToDouble) {
    const auto couriers = Make<Delivering>();
    for (const auto& [level, rate] : {std::pair{1, 1.0}, {2, 1.001001}, {20, 1.020213}, {1000, 1.665512}})
        EXPECT_NEAR(GetLevelSpeedRate(couriers.get(), level), rate, 1e-6);
    // The rate meets its cap of 2 at level 1366, so these two lines fix the exact level at which
    // it stops growing.
    EXPECT_LT(GetLevelSpeedRate(couriers.get(), 1365), 2);
    EXPECT_EQ(GetLevelSpeedRate(couriers.get(), 1366), 2);
    EXPECT_EQ(GetLevelSpeedRate(Make<Collecting>().get(), 1000), 1);
}

TEST_F(GameBalanceTest, MilestonesAddRobbersExceptOnPremiumFloors) {
    for (const auto& [level, workers] : {std::pair{9, 1}, {10, 2}, {50, 3}, {100, 4}, {200, 5}, {400, 6}}) {
        const auto floor = Make<Robbery>(2, level);
        InitializeWorkplace(SetupWith(), *floor);
        EXPECT_EQ(floor->WorkersCount, workers);
        static_cast<Robbery&>(*floor).PremiumTypeNumber = 1;
        // The same floor is worked out again after becoming premium, so the count has to be set
        // afresh: at level 400 it drops from 6 to 1.
        InitializeWorkplace(SetupWith(), *floor);
        EXPECT_EQ(floor->WorkersCount, 1);
    }
    EXPECT_EQ(SpecialUpgradesContainer::GetPrevWithDiamonds(*Make<Collecting>(1, 19))->Level, 1);
    EXPECT_EQ(SpecialUpgradesContainer::GetNext(*Make<Collecting>(1, 20))->Level, 80);
    // Past the last special upgrade the result is null, which callers have to expect.
    EXPECT_FALSE(SpecialUpgradesContainer::GetNext(*Make<Delivering>(1, 500)));
}

TEST_F(GameBalanceTest, TheLargestUpgradeCostsExactlyTheSumOfItsLevelsAndLeavesWhatALoadWouldGive) {
    for (const auto& workplace : {Make<Robbery>(3, 7), Make<Collecting>(1, 7), Make<Delivering>(1, 7)}) {
        const WorkplaceSetup setup = SetupWith(5, 1.01);
        InitializeWorkplace(setup, *workplace);
        double sum = 0;
        // Adds up levels 8 to 307, the 300 that follow the starting level 7. The totals below are
        // compared exactly, so the code has to add the prices in an order that rounds the same
        // way.
        for (int64_t level = 8; level <= 307; ++level) sum += GetLevelPrice(setup, workplace.get(), level);

        // One level is offered even when there is no money for it, so a LevelsCount of 1 does not
        // prove that the player can pay.
        EXPECT_EQ(CalcMaxUpgradeInfo(setup, *workplace, 0).LevelsCount, 1);
        // With the largest double below the sum, the last level is out of reach and 299 remain.
        EXPECT_EQ(CalcMaxUpgradeInfo(setup, *workplace, std::nextafter(sum, 0)).LevelsCount, 299);
        EXPECT_EQ(GetCalculatedUpgradeInfo(setup, *workplace, 300).Price, sum);
        const CalculatedUpgradeInfo info = CalcMaxUpgradeInfo(setup, *workplace, sum);
        EXPECT_EQ(info.Price, sum);

        ApplyUpgradeInfo(setup, workplace, info);
        const auto derived = [&] { return std::tuple(workplace->WorkersCount, workplace->Next10Price); };
        const auto upgraded = derived();
        EXPECT_EQ(workplace->Level, 307);
        EXPECT_DOUBLE_EQ(workplace->Capacity, GetLevelCapacity(setup, *workplace, 307));
        // Works out the derived fields from level 307 alone, as after a load, and they must equal
        // what the upgrade left behind.
        InitializeWorkplace(setup, *workplace);
        EXPECT_EQ(derived(), upgraded);
    }
}

TEST_F(GameBalanceTest, AbsurdSavesNeitherHangNorGiveNaN) {
    for (const int64_t level : {INT64_MIN, int64_t{-1}, int64_t{50'000}, INT64_MAX}) {
        for (const auto& workplace : {Make<Robbery>(2, level), Make<Robbery>(INT64_MAX, level),
                                      Make<Robbery>(INT64_MIN, level), Make<Delivering>(1, level)}) {
            InitializeWorkplace(SetupWith(), *workplace);
            const CalculatedUpgradeInfo info = CalcMaxUpgradeInfo(SetupWith(), *workplace, 1e300);
            // Testing the sum catches infinity or NaN in either part. Prices are held to less:
            // they may overflow to infinity but must not become NaN.
            EXPECT_TRUE(std::isfinite(workplace->Capacity + info.CapacityBonus));
            EXPECT_FALSE(std::isnan(info.Price + workplace->Next1Price));
        }
    }
}

TEST_F(GameBalanceTest, OnlyOrdinaryManagersRaiseThePriceAndResell) {
    const LocationData& data = Syndicate::Locations().Get(LocationType::Village);
    const auto village = LocationUtils::GetLocation(data);
    EXPECT_FALSE(village->Purchased);
    std::set<ManagerBonusType> skills;
    for (int hire = 1; hire <= 60; ++hire) {
        // Read before both purchases. The ordinary manager must still match it after the special
        // one was bought, which shows that the special one left the price alone.
        const double price = GetNextManagerPrice(data, *village);
        const auto special = BuyManager(village, ManagerViewType::Manger1, "name_1", "history_1", true);
        const auto ordinary = BuyManager(village, ManagerViewType::Manger1, "name_1", "history_1", false);
        EXPECT_EQ(GetManagerPrice(data, *special), 0);
        EXPECT_EQ(GetManagerPrice(data, *ordinary), price);
        EXPECT_EQ(village->ManagerPurchasesCount, hire);
        EXPECT_THAT(ordinary->BonusValue, testing::AllOf(testing::Ge(0.2F), testing::Lt(0.7F)));
        const bool moving = special->BonusType == ManagerBonusType::Moving;
        EXPECT_EQ(ManagerExtentions::GetMoveDurationDivider(special.get()), moving ? 1.9F : 1);
        skills.insert(special->BonusType);
    }
    // If the five skills are drawn evenly, the chance that sixty hires miss one is about 5 *
    // 0.8^60, or 0.000008.
    EXPECT_EQ(skills.size(), 5U);
    EXPECT_FALSE(skills.contains(ManagerBonusType::None));
    LocationUtils::BuyLocation(data);
    // The location is fetched anew after the purchase, and its next manager costs 100 despite the
    // sixty ordinary hires before.
    EXPECT_EQ(GetNextManagerPrice(data, *LocationUtils::GetLocation(data)), 100);
}

} // namespace

} // namespace Vorsa
