/*
 * Checks the visitors in the sky: police drones that pay when tapped and a helicopter that offers
 * a boost for an advert. Both come by themselves after a while, so the tests let game time pass,
 * tap what has appeared and then compare the balance or the boost rate with the settings.
 */
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "location/sky/HelicopterController.h"
#include "location/sky/PoliceDrone.h"
#include "location/sky/PoliceDronesSettings.h"
#include "progression/wheel/RouletteButtonController.h"
#include "progression/wheel/RouletteSettings.h"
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
    const PoliceDronesSettings& settings = *VorsaContext::SettingsHolder().PoliceDronesSettings;
    // The expected pay rests on MinIncomeSize, the least income that counts, because a new city of
    // three floors earns too little to exceed it.
    const double punch = settings.IncomePerSecMultiplierTap * static_cast<double>(settings.MinIncomeSize);
    const double kill = settings.IncomePerSecMultiplierKill * static_cast<double>(settings.MinIncomeSize);
    // The first two taps pay a punch each and the third pays the kill, which makes 2 * punch +
    // kill.
    game.Run(fmt::format("wait 2\ntap Drone\nexpect \"+{}\"\ntap Drone\ntap Drone\nexpect \"+{}\"", punch, kill));
    EXPECT_EQ(PlayerState::GetMoneyCount(), money + 2 * punch + kill);
    EXPECT_FALSE(game.CanTap("Drone"));

    game.Wait(4);
    // The same node comes back, so its drawing order and the siren's opacity must be as they were
    // on a first flight.
    WaitFor([&] { return drone.IsActive(); });
    EXPECT_EQ(drone.order, order);
    EXPECT_GT(drone.Find("Siren")->Require<Image>().color.a, 0.95f);
    // However long the wait, the drones are reused and no fourth object appears.
    game.Wait(4 * settings.OtherDronesMaxSpawnTimeSec);
    EXPECT_EQ(FindAll<PoliceDrone>().size(), 3);
}

TEST_F(Sky, TheHelicopterBoostsForAnAdvertAndHasNoOfferAfterARefusal) {
    Context::DataHelper().SetLong(RouletteButtonController::ROULETTE_IS_OPENED, 1);
    BuildCity(game, {.floors = 1});
    game.Run("wait 75\ntap Helicopter/Aircraft\nwait 0.5\ntap Positive\nwait 6.5");
    EXPECT_EQ(GlobalCapacityBoostController::currentBoostRate(),
              VorsaContext::SettingsHolder().RouletteSetings->HelicopterBonusCapacityMult);
    EXPECT_TRUE(HelicopterController::IsHelicopterActivated());
    // Once the boost has run out, the rate is back at 1, which leaves capacity unchanged.
    game.Run("wait 200\nexpect-no Helicopter/Aircraft");
    EXPECT_EQ(GlobalCapacityBoostController::currentBoostRate(), 1);
    EXPECT_FALSE(HelicopterController::IsHelicopterActivated());

    // After a refusal the helicopter still flies 75 seconds later, but a tap on it opens no offer.
    game.Run(
        "wait 55\ntap Helicopter/Aircraft\nwait 0.5\ntap Negative\nwait 75\nexpect Waiting\ntap Helicopter/Aircraft\nwait 0.5\nexpect-no Positive");
}

} // namespace
} // namespace Vorsa
