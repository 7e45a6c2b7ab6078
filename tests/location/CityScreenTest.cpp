/*
 * Checks the upgrade lines of the city scene, from their price and income tables to the cards, the
 * scenery and the details and diamonds they earn. Levels are set directly or bought by taps, then
 * the scene is entered, left, reloaded or killed while the clock moves. Incomes are daily rates,
 * so the expected amounts are fractions or multiples of a day's yield.
 */
#include "economy/EconomyTest.h"
#include "location/town/CityBalance.h"
#include "support/Killed.h"

namespace Vorsa {

namespace {

using enum CityUpgradeType;
constexpr double Day = 86400;

class CityScreenTest : public EconomyTest {
protected:
    // The wait counts as earning time, so tests that measure income must include it.
    void Enter() {
        game.LoadScene("CityScene");
        game.Wait(1.1);
    }

    static void GiveDiamonds(int64_t count) {
        PlayerState::AppendDiamondsCount(count, HardCurrencyChangeValueType::NONE, HardCurrencyChangeReason::none);
    }
};

TEST_F(CityScreenTest, PricesAndIncomesMatchTheWorkedFigures) {
    const std::tuple<CityUpgradeType, int, double> prices[]{
        {City, 0, 15000000}, {City, 2, 320512651.9403484}, {Boat, 2, 57.623995233535865}, {Farm, 5, 9.95328197753922}};
    for (const auto& [line, level, price] : prices) {
        CityBalance::SetLevel(line, level);
        // Compares doubles exactly, so even a reordered calculation that changes the last digit
        // fails here.
        EXPECT_EQ(CityBalance::GetUpgradePrice(line), price);
    }
    // Details and diamonds are per day, and both calls ask for two days: level 5 gives 2 * 75 =
    // 150 details and 2 * 5 = 10 diamonds.
    for (const auto& [level, details, diamonds] :
         {std::tuple{0, 0, 0}, {1, 36, 1}, {5, 75, 5}, {10, 186, 10}, {11, 223, 12}, {12, 267, 14}}) {
        CityBalance::SetLevel(City, level);
        CityBalance::SetLevel(Farm, level);
        EXPECT_EQ(CityBalance::GetIncome(2), 2 * details);
        EXPECT_EQ(CityBalance::GetDiamondsIncome(2), 2 * diamonds);
    }
}

TEST_F(CityScreenTest, EveryLineCanBeBoughtToItsEndAndLooksTheSameAfterAReload) {
    Enter();
    game.Tap("TownCard/Buy");
    EXPECT_FALSE(game.Sees("Cottage"));
    EXPECT_EQ(game.TextOf("BoatCard/Badge"), "LVL 1");

    PlayerState::AppendMoneyCount(1e16);
    PlayerState::AppendDetailsCount(1000);
    GiveDiamonds(200);
    // Thirteen rounds for the twelve levels of City, so its last tap falls on a finished line and
    // must change nothing.
    for (int tap = 0; tap < 13; ++tap) game.Run("tap TownCard/Buy\ntap BoatCard/Buy\ntap FarmCard/Buy");
    game.Wait(1);
    // The first pass looks at the scene as it was played, the second at the one rebuilt from the
    // stored levels.
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* card : {"TownCard", "BoatCard", "FarmCard"})
            EXPECT_EQ(game.TextOf(card + std::string("/Buy")), "MAX");
        for (const char* piece : {"Cottage", "Tower", "Flagship", "Barn", "Geode"})
            EXPECT_TRUE(game.Sees(piece)) << piece;
        for (const char* piece : {"Rowboat", "Flotsam", "Shed", "Barrow"}) EXPECT_FALSE(game.Sees(piece)) << piece;
        Enter();
    }
    EXPECT_EQ(CityBalance::GetLevel(City), 12);
}

TEST_F(CityScreenTest, TheFarmChargesWhatItShowsAndAReplacedPieceStaysGone) {
    // Exactly the first three prices. The fourth tap finds no diamonds left, so the level stays at
    // 3 and the balance at 0.
    GiveDiamonds(4 + 4 + 5);
    Enter();
    for (int tap = 0; tap < 4; ++tap) game.Tap("FarmCard/Buy");
    EXPECT_EQ(CityBalance::GetLevel(Farm), 3);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), 0);
    Enter();
    EXPECT_FALSE(game.Sees("Shed"));
}

TEST_F(CityScreenTest, EarnsWhileOpenAndWhileAway) {
    CityBalance::SetLevel(City, 1);
    CityBalance::SetLevel(Farm, 2);
    Enter();
    game.Wait(10);
    // Ten seconds plus the wait in Enter make about 11 s, with one second's income as tolerance.
    EXPECT_NEAR(PlayerState::GetDetailsCount(), 36 * 11 / Day, 36 / Day);
    EXPECT_FALSE(game.Sees("Stock/Collect"));

    // A seventy-second of a day is 20 minutes, worth 36 / 72 = 0.5 details.
    game.Away(Day / 72);
    game.Away(Day / 72);
    EXPECT_NEAR(PlayerState::GetDetailsCount(), 1, 0.01) << "half a detail is added at once, and only once";

    // 1.3 days earn 46.8 details. The offer holds the whole 46, doubled to 92 on top of the 1
    // already there.
    Relaunch(1.3 * Day);
    Enter();
    game.Tap("Double");
    game.Wait(7);
    EXPECT_NEAR(PlayerState::GetDetailsCount(), 1 + 2 * 46, 0.02);
    game.Tap("Stock/Collect");
    // Whole diamonds are collected, and the fraction of 0.66 stays in the stock.
    EXPECT_EQ(PlayerState::GetDiamondsCount(), 2);
    EXPECT_NEAR(PlayerState::GetMinedDiamondsCount(), 0.66, 0.01);

    // A clock set back a month must neither earn nor take away anything.
    game.Away(-30 * Day);
    game.Wait(2);
    EXPECT_NEAR(PlayerState::GetMinedDiamondsCount(), 0.66, 0.01);
    EXPECT_FALSE(game.Sees("Stock/Collect"));

    game.Away(Day);
    game.LoadScene("MapScene");
    EXPECT_NEAR(PlayerState::GetDetailsCount(), 93 + 36, 0.02) << "an offer that dies with its scene is paid";
}

TEST_F(CityScreenTest, DetailsOnOfferWhenTheGameIsKilledAreOfferedAgainOrPaidOnce) {
    CityBalance::SetLevel(City, 1);
    Enter();
    // Killed before the Collect or after it: a day's 36 details are paid once, and then three minutes' worth.
    for (const std::string play : {"", "tap Collect\nwait 1\n"}) {
        const double before = PlayerState::GetDetailsCount();
        game.Quit();
        // One day later in ticks, so that the killed run has 36 details on offer.
        const int64_t now = game.GetClock().UtcTicks() + static_cast<int64_t>(Day) * TicksPerSecond;
        ASSERT_EQ(PlayAndKill(dataFolder.Path(),
                              "until TopBar/Settings\nscene CityScene\nuntil dialog_get_passive_income_city\n" + play,
                              now),
                  "");
        Relaunch(Day + 180);
        Enter();
        // Whether the offer returns depends on the kill coming before or after the Collect, so
        // both outcomes are accepted and the sum decides: no payment would give about 0, a double
        // one about 72.
        if (game.Sees("dialog_get_passive_income_city")) game.Tap("Collect");
        EXPECT_NEAR(PlayerState::GetDetailsCount() - before, 36, 1) << play;
    }
}

} // namespace

} // namespace Vorsa
