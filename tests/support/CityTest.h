/*
 * Starts each test in the City with the locks open, and gives it references into the running game.
 * The short ways look up the current `LocationController` at every call, so they keep working
 * after `BuildCity` loads the scene again.
 */
#pragma once

#include "economy/wallet/PlayerState.h"
#include "location/workers/WorkerController.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "support/CitySave.h"
#include "support/GameTest.h"

namespace Vorsa {

/// The game in an empty City, with short ways to its workplaces.
class CityTest : public GameTest {
protected:
    explicit CityTest(Options options = {}) : GameTest(std::move(options)) { EnterCity(game); }

    static LocationController& City() { return *LocationController::Instance(); }
    // Floors count from 1 and the list from 0, so `Floor(1)` is `at(0)`. A floor that is not there
    // throws, as does 0, which wraps to a huge index.
    static RobberyController& Floor(size_t number) { return *City().RobberyControllers().at(number - 1); }
    static CollectingController& Lift() { return City().CollectingController(); }
    static DeliveringController& Roof() { return City().DeliveringController(); }
    static double& Bag(const WorkplaceController& workplace) { return workplace.GetWorkplace()->BagMoney; }
    static WorkerController& Worker(const WorkplaceController& workplace, size_t index = 0) {
        return *workplace.Workers().at(index);
    }

    /// Runs frames until the condition holds, and gives the seconds that took.
    double WaitFor(const std::function<bool()>& condition, double limit = 60) {
        int frames = 0;
        // The condition is asked before the first frame, so one that already holds gives 0.
        for (; !condition(); ++frames) {
            if (frames * Driver::FrameSeconds > limit) throw std::runtime_error("waited in vain");
            game.RunFrame();
        }
        return frames * Driver::FrameSeconds;
    }
};

} // namespace Vorsa
