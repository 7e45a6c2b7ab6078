#pragma once

#include "driver/Driver.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationData.h"
#include "location/LocationController.h"
#include "support/Syndicate.h"

namespace Vorsa {

struct CityPlan {
    int floors = 0;
    int64_t level = 1;
    bool managed = false;
};

/// Takes a game that was just launched to the City.
inline void EnterCity(Driver& game) { game.UntilScene("MainScene"); }

/// Stores a City as if it had been played that far, and loads it. The managers have no skill.
inline void BuildCity(Driver& game, const CityPlan& plan) {
    const LocationController& city = *LocationController::Instance();
    VorsaDataHelper& store = VorsaContext::DataHelper();
    for (int number = 1; number <= plan.floors; ++number)
        GameBalance::BuyRobbery(city.GetLocationData(), number, city.GetWorkplacesViewSetup(), 1 + (number - 1) % 6);

    for (const auto& workplace : store.GetAllWorkplaces(LocationType::City)) {
        workplace->Level = plan.level;
        if (plan.managed) Syndicate::Staff(workplace);
        store.Set(workplace);
    }
    game.LoadScene("MainScene");
}

} // namespace Vorsa
