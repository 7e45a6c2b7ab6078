#pragma once

#include "driver/Driver.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationData.h"
#include "location/LocationController.h"
#include "story/locks/LockUtils.h"
#include "support/Syndicate.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vorsa {

struct CityPlan {
    int floors = 0;
    int64_t level = 1;
    bool managed = false;
};

inline void OpenAllLocks() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LockType>>(
        [](auto lock) { LockUtils::OpenGameExtension(lock.value); });
}

/// Takes a game that was just launched to the City, with every feature open.
inline void EnterCity(Driver& game) {
    game.SkipTutorial();
    game.UntilScene("MainScene");
    OpenAllLocks();
    game.RunFrame();
}

/// Stores a City as if it had been played that far, and loads it. The managers have no skill.
inline void BuildCity(Driver& game, const CityPlan& plan) {
    const LocationController& city = *LocationController::Instance();
    VorsaDataHelper& store = VorsaContext::DataHelper();
    for (int number = 1; number <= plan.floors; ++number) {
        GameBalance::BuyRobbery(city.GetLocationData(), number, city.GetWorkplacesViewSetup(), 1 + (number - 1) % 6);
        store.AppendLong(LocationUtils::FloorsBoughtKey(LocationType::City), 1);
    }

    for (const auto& workplace : store.GetAllWorkplaces(LocationType::City)) {
        workplace->Level = plan.level;
        if (plan.managed) Syndicate::Staff(workplace);
        store.Set(workplace);
    }
    game.LoadScene("MainScene");
}

} // namespace Vorsa
