/*
 * Adds floors to the City in the store and then shows them. `BuildCity` first brings the game to
 * the City scene past the tutorial, then has `CheckPlan` test the whole plan before the first
 * floor is bought, so a refused plan adds no floor. The purchases go through `GameBalance` one by
 * one, after which the scene is loaded again and the camera moved to one floor.
 */
#include "core/Context.h"
#include "driver/Driver.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/PremiumFloorsSetup.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "engine/scene/Scenes.h"
#include "location/LocationController.h"
#include "location/scenery/CameraController.h"
#include "location/workplaces/RobberyController.h"
#include "progression/daily/DailyPrizeUtils.h"
#include "story/tutorial/TutorialModule.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr char CityScene[] = "MainScene";
/// Above a floor's origin, the height that the camera centres on to show it whole.
constexpr float LookedAtHeight = 2;

/// The floors that the City always turns into premium ones, whatever look they were bought with.
std::pair<int, int> PremiumFloors(const LocationController& city) {
    // The range starts at 2, so no setup, or a setup with one entry, gives 2 to 1, an empty range
    // that matches no floor. With five entries it is floors 2 to 5.
    const PremiumFloorsSetup* premium = city.GetPremiumFloorsSetup();
    return {2, premium ? static_cast<int>(premium->PremiumFloorsData.size()) : 1};
}

void CheckPlan(const LocationController& city, const Driver::NewCity& plan, int64_t built) {
    const int64_t most = city.GetLocationData().MaxRobberyCount;
    // At least one floor must be new: with 3 built and at most 30, plans of 4 to 30 floors pass.
    if (plan.floors <= built || plan.floors > most)
        throw std::runtime_error(fmt::format("the City has {} floors and holds {}", built, most));
    // Without a chosen floor `look` is ignored and the number of looks goes untested.
    if (plan.lookFloor == 0) return;

    const int looks = city.GetWorkplacesViewSetup().RobberySkinsCount - 1;
    if (plan.look < 1 || plan.look > looks)
        throw std::runtime_error(fmt::format("the City has looks 1 to {} (RobberySkinsCount less one)", looks));
    if (plan.lookFloor <= built || plan.lookFloor > plan.floors)
        throw std::runtime_error(fmt::format("floor {} is not among the new floors", plan.lookFloor));
    if (const auto [first, last] = PremiumFloors(city); plan.lookFloor >= first && plan.lookFloor <= last)
        throw std::runtime_error(fmt::format(
            "floors {} to {} take the premium looks: choose floor 1, or one from {} on", first, last, last + 1));
}

} // namespace

void Driver::BuildCity(const NewCity& plan) {
    if (!Context::Exists() || !Context::TutorialModule().IsComplete()) SkipTutorial();
    if (PerRun<Scenes>().Current() != CityScene) UntilScene(CityScene);

    const LocationController& city = *LocationController::Instance();
    VorsaDataHelper& store = VorsaContext::DataHelper();
    const int64_t built = std::ssize(store.GetRobberyWorkplaces(LocationType::City));
    CheckPlan(city, plan, built);
    // At least 1, because a plan without a chosen floor gets here with the looks untested, and the
    // remainder below must not divide by zero.
    const int looks = std::max(city.GetWorkplacesViewSetup().RobberySkinsCount - 1, 1);
    for (int number = static_cast<int>(built) + 1; number <= plan.floors; ++number) {
        // The looks follow the floor's number, not the order of buying: with 5 looks, floor 5
        // takes look 5 and floor 6 takes 1 + 5 % 5 = 1.
        const int look = number == plan.lookFloor ? plan.look : 1 + (number - 1) % looks;
        GameBalance::BuyRobbery(city.GetLocationData(), number, city.GetWorkplacesViewSetup(), look);
        store.AppendLong(LocationUtils::FloorsBoughtKey(LocationType::City), 1);
    }
    // Today's gift counts as taken, so that no dialog covers the floors.
    DailyPrizeUtils::OnPrizeCollected();
    // Loaded after the purchases, so that the scene starts from a store that holds all the floors.
    LoadScene(CityScene);
    Wait(0.5);

    // Fetched again, since `city` was taken before the scene was loaded anew.
    const auto& floors = LocationController::Instance()->RobberyControllers();
    // Floors count from 1 and the list from 0, hence the `shown - 1` below; `at` throws if the
    // scene made fewer floors.
    const size_t shown = plan.lookFloor > 0 ? static_cast<size_t>(plan.lookFloor) : floors.size();
    CameraController& camera = *CameraController::Instance();
    // The camera takes a distance, not a place: for a floor at 30 and a camera at 12 it moves by
    // 30 + 2 - 12 = 20.
    camera.ApplyCameraMove(floors.at(shown - 1)->GetNode().Position().y + LookedAtHeight -
                           camera.GetNode().Position().y);
    RunFrame();
}

} // namespace Vorsa
