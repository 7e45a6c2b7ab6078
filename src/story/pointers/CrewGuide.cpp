/*
 * Works out each frame where the tutorial arrow belongs, and shows, moves or hides it. OnFrame
 * takes the current step, AimFor turns it into a position and rotation, and an empty result hides
 * the arrow. When money is short for the step's purchase, the aim falls back from the sign or post
 * to a worker who can earn some.
 */
#include "story/pointers/CrewGuide.h"

#include "core/Context.h"
#include "core/scenes/SceneService.h"
#include "economy/balance/GameBalance.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "location/LocationController.h"
#include "location/managers/ManagerView.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "location/workers/WorkerController.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialModule.h"

#include <optional>

namespace Vorsa {

namespace {

constexpr glm::vec2 OverHead{0, 1.34f};
constexpr glm::vec2 OverSign{0, 0.36f};
constexpr glm::vec2 BesidePost{0.4f, 0.55f};
/// Level with it: above the posts on the roof stands the boss's cloud.
constexpr glm::vec2 BesideRoofPost{0.22f, 0.2f};

struct Aim {
    glm::vec2 position;
    float rotation = 0;
};

// The first worker stands for the whole workplace; at() throws if there is none.
WorkerController& WorkerOf(const WorkplaceController& workplace) { return *workplace.Workers().at(0); }

bool IsIdle(const WorkplaceController& workplace) {
    // A workplace with a manager never counts as idle, so the arrow does not ask for a tap there.
    return !workplace.GetManager() && !WorkerOf(workplace).InTransit();
}

/// Money that is nearest to the vault comes first.
std::optional<Aim> AtNextWorker(const LocationController& city) {
    // Pairs each workplace with whether the stage before it has money waiting; the robbery floor
    // needs no stage before it. If the collecting point has money but the delivery worker is in
    // transit, the search goes on to the collector.
    const std::pair<const WorkplaceController*, bool> chain[] = {
        {&city.DeliveringController(), city.CollectingController().HasMoney()},
        {&city.CollectingController(), city.FirstRobbery()->HasBagMoney()},
        {city.FirstRobbery(), true},
    };
    for (const auto& [workplace, hasWork] : chain) {
        if (!hasWork || !IsIdle(*workplace)) continue;
        const glm::vec2 worker = WorkerOf(*workplace).GetNode().Position();
        if (workplace == city.FirstRobbery()) return Aim{worker + OverHead};
        // Puts the arrow on the side nearer the middle. A worker at x = -2 gives side 1, so the
        // arrow stands at x = -1.4, turned by -90; at x = 2 it stands at 1.4, turned by 90.
        const float side = worker.x < 0 ? 1.0f : -1.0f;
        return Aim{worker + BesideHead * glm::vec2(side, 1), -90 * side};
    }
    return std::nullopt;
}

/// From the middle of the screen outwards: over the top posts there is the boss's cloud.
std::optional<Aim> AtPost(const LocationController& city, const WorkplaceController& workplace) {
    // A balance equal to the price is enough to point at the post.
    if (PlayerState::GetMoneyCount() < GameBalance::GetNextManagerPrice(city.GetLocationData(), *city.GetLocation()))
        return AtNextWorker(city);
    const glm::vec2 post = workplace.ManagerView().GetNode().Position();
    const float side = post.x < 0 ? 1.0f : -1.0f;
    const glm::vec2 beside = &workplace == city.FirstRobbery() ? BesidePost : BesideRoofPost;
    return Aim{post + beside * glm::vec2(side, 1), -90 * side};
}

std::optional<Aim> AimFor(TUTOR_NAME_ID step, const LocationController& city) {
    using enum TUTOR_NAME_ID;
    const RobberyController& floor = *city.FirstRobbery();
    switch (step) {
    case RobberDeliverCash:
    case CollectorDeliverCash:
    case DeliveryManBringCash: {
        // All three must be idle: while one worker is on the way, the chain is still moving and no
        // arrow is shown.
        const bool stalled =
            IsIdle(floor) && IsIdle(city.CollectingController()) && IsIdle(city.DeliveringController());
        return stalled ? AtNextWorker(city) : std::nullopt;
    }
    case UpgradeRobbery:
        // Until the upgrade can be paid for, the arrow leads to the next worker instead of the
        // sign.
        if (PlayerState::GetMoneyCount() < floor.GetWorkplace()->Next1Price) return AtNextWorker(city);
        return Aim{floor.UpgradeView().GetNode().Position() + OverSign};
    case PurchaseHelperSnoop: return AtPost(city, floor);
    case PurchaseHelperForLift: return AtPost(city, city.CollectingController());
    case PurchaseHelperForBully: return AtPost(city, city.DeliveringController());
    default: return std::nullopt;
    }
}

} // namespace

void CrewGuide::OnFrame() {
    const Tutor* step = Context::TutorialModule().Controller().CurrentTutor();
    const LocationController& location = *LocationController::Instance();
    // AimFor dereferences the first robbery floor, so a location without one must stop here.
    const bool isPlayedHere =
        step && step->workingScene == Context::SceneService().CurrentScene() && location.FirstRobbery();
    const std::optional<Aim> aim = isPlayedHere ? AimFor(step->rawID, location) : std::nullopt;

    // Only on the change from hidden to shown, and so before SetActive: StartHopping puts the
    // arrow back at its origin, and a call in each frame would hold it there.
    if (aim && !_pointer->IsActive()) StartHopping(*_arrow);
    _pointer->SetActive(aim.has_value());
    if (!aim) return;
    // Set anew in each frame, since the target can change while the arrow stays visible.
    _pointer->SetPosition(aim->position);
    _pointer->SetRotation(aim->rotation);
}

} // namespace Vorsa
