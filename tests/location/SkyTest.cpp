#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "location/sky/HelicopterController.h"
#include "location/sky/PoliceDrone.h"
#include "progression/wheel/RouletteButtonController.h"
#include "support/CityTest.h"

namespace Vorsa {
namespace {

using Sky = CityTest;

TEST_F(Sky, DronesComeWithTheThirdFloorPayAndAreReusedAsNew) {
    BuildCity(game, {.floors = 2});
    game.Wait(50);
    EXPECT_FALSE(Find<PoliceDrone>());

    BuildCity(game, {.floors = 3});
    game.Until("Drone", 47);
    Node& drone = Find<PoliceDrone>()->GetNode();
    const int order = drone.order.value();
    const double money = PlayerState::GetMoneyCount();
    game.Run("wait 2\ntap Drone\nexpect \"+100\"\ntap Drone\ntap Drone\nexpect \"+600\"");
    EXPECT_EQ(PlayerState::GetMoneyCount(), money + 800);
    EXPECT_FALSE(game.CanTap("Drone"));

    game.Wait(4);
    WaitFor([&] { return drone.IsActive(); });
    EXPECT_EQ(drone.order, order);
    EXPECT_GT(drone.Find("Siren")->Require<Image>().color.a, 0.95f);
    game.Wait(90);
    EXPECT_EQ(FindAll<PoliceDrone>().size(), 3);
}

TEST_F(Sky, TheHelicopterBoostsForAnAdvertAndHasNoOfferAfterARefusal) {
    Context::DataHelper().SetLong(RouletteButtonController::ROULETTE_IS_OPENED, 1);
    BuildCity(game, {.floors = 1});
    game.Run("wait 75\ntap Helicopter/Aircraft\nwait 0.5\ntap Positive\nwait 6.5");
    EXPECT_EQ(GlobalCapacityBoostController::currentBoostRate(), 50);
    EXPECT_TRUE(HelicopterController::IsHelicopterActivated());
    game.Run("wait 200\nexpect-no Helicopter/Aircraft");
    EXPECT_EQ(GlobalCapacityBoostController::currentBoostRate(), 1);
    EXPECT_FALSE(HelicopterController::IsHelicopterActivated());

    game.Run(
        "wait 55\ntap Helicopter/Aircraft\nwait 0.5\ntap Negative\nwait 75\nexpect Waiting\ntap Helicopter/Aircraft\nwait 0.5\nexpect-no Positive");
}

} // namespace
} // namespace Vorsa
