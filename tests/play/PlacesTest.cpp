/*
 * Buys the Bank, the Village and the Desert from the map, one test instance for each place. The
 * test adds the price to the wallet, taps through the purchase, buys and staffs one floor per
 * look, then follows the loot from the floors to the lift and on to the money counter.
 */
#include "economy/balance/LocationUtils.h"
#include "engine/figure/Figure.h"
#include "support/CityTest.h"

namespace Vorsa {
namespace {

struct Place {
    LocationType type;
    std::string name;
};

class PlacesTest : public CityTest, public testing::WithParamInterface<Place> {
protected:
    void TapAndWait(const std::string& target) {
        game.Tap(target);
        game.Wait(0.5);
    }
};

TEST_P(PlacesTest, IsBoughtOnTheMapAndEveryLookEarns) {
    const auto& [type, name] = GetParam();
    const LocationData& data = Syndicate::Locations().Get(type);
    PlayerState::AppendMoneyCount(data.LocationPrice);
    game.LoadScene("MapScene");
    TapAndWait("Markers/" + name);
    TapAndWait("Positive");
    ASSERT_TRUE(LocationUtils::GetLocation(type)->Purchased);
    game.UntilScene(name + "Scene");

    // One floor of each look runs under a manager, and the loot is carried home by hand.
    const WorkplacesViewSetup& view = City().GetWorkplacesViewSetup();
    // With a count of 5 the loop below buys looks 1 to 4, so this also guards the Floor(3) that
    // the Bank's check reads.
    ASSERT_GT(view.RobberySkinsCount, 4);
    for (int look = 1; look < view.RobberySkinsCount; ++look)
        Syndicate::Staff(GameBalance::BuyRobbery(data, look, view, look));
    game.LoadScene(name + "Scene");
    for (const auto& floor : City().RobberyControllers()) WaitFor([&] { return Bag(*floor) > 0; });
    game.Tap("Collector");
    WaitFor([] { return Bag(Lift()) > 0; });
    // Noted before the delivery is tapped, so the gain measured below is what that trip brings
    // home.
    const double before = PlayerState::GetMoneyCount();
    if (type == LocationType::Bank) {
        EXPECT_EQ(Worker(Floor(3)).GetNode().Require<Figure>().Skin(), "gold_3");
        EXPECT_THAT(Worker(Lift()).GetNode().Require<Figure>().Skin(), testing::StartsWith("gold_"));
    }
    game.Tap("DeliveryMan");
    WaitFor([&] { return PlayerState::GetMoneyCount() > before; });
    EXPECT_GE(PlayerState::GetMoneyCount() - before, data.RobberySetup.BaseCapacity);
}

INSTANTIATE_TEST_SUITE_P(Locations, PlacesTest,
                         testing::Values(Place{LocationType::Bank, "Bank"}, Place{LocationType::Village, "Village"},
                                         Place{LocationType::Desert, "Desert"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Vorsa
