/*
 * Decides what to buy in the current location and carries it out by taps and swipes. Shop goes by
 * priority: a first floor, the upgrade lesson, missing managers, then a new floor or saving for
 * the next location, while the Adviser picks the levels worth buying in the meantime. Success is
 * read from the game's own state after the gestures, and then noted in the diary, whose time since
 * the last purchase decides when the bot gives up.
 */
#include "bot/Bot.h"

#include "bot/Adviser.h"
#include "core/Context.h"
#include "driver/Driver.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationData.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "location/LocationController.h"
#include "location/buying/BuyWorkplaceView.h"
#include "location/managers/ManagerView.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "location/workers/WorkerController.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "story/locks/LockUtils.h"
#include "story/tutorial/TutorialModule.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr float SwipeLength = 220;
/// Diamonds go on a floor only when saving for it would take longer than this, and never on the first few.
constexpr double LongWaitSeconds = 1200;
constexpr int64_t QuickFloors = 4;
// The largest step must come first, because the remainder is passed on: 67 levels become one step
// of 50, one of 10 and seven of 1.
constexpr std::pair<int64_t, const char*> UpgradeSteps[]{{50, "Step50"}, {10, "Step10"}, {1, "Step1"}};

LocationController& Here() { return *LocationController::Instance(); }
double Money() { return PlayerState::GetMoneyCount(); }
TUTOR_NAME_ID Lesson() { return Context::TutorialModule().Controller().CurrentTutor()->rawID; }
double ManagerPrice() { return GameBalance::GetNextManagerPrice(Here().GetLocationData(), *Here().GetLocation()); }

/// In the order that money passes through them.
std::vector<WorkplaceController*> Workplaces() {
    std::vector<WorkplaceController*> all;
    for (const auto& floor : Here().RobberyControllers()) all.push_back(floor.Get());
    all.push_back(&Here().CollectingController());
    all.push_back(&Here().DeliveringController());
    return all;
}

WorkplaceController* Vacancy() {
    // Lessons are compared by their order in the enum; before this one, a missing manager does not
    // count as a vacancy.
    if (Lesson() < TUTOR_NAME_ID::PurchaseHelperSnoop || Here().RobberiesCount() == 0) return nullptr;
    for (WorkplaceController* workplace : Workplaces())
        if (!workplace->GetManager()) return workplace;
    return nullptr;
}

bool IsWorthDiamonds(double floorPrice) {
    // At an income of 50 a second, the missing sum must exceed 60,000.
    return Here().RobberiesCount() >= QuickFloors &&
           floorPrice - Money() > LongWaitSeconds * Adviser(Here().GetLocationData()).Income();
}

} // namespace

void Bot::SendIdleWorkers() {
    if (Here().RobberiesCount() == 0) return;
    for (const WorkplaceController* workplace : Workplaces()) {
        if (workplace->GetManager()) continue;
        for (const Ref<WorkerController>& worker : workplace->Workers()) {
            if (worker->InTransit()) continue;
            _finger.ScrollTo(worker->GetNode());
            _finger.Tap(worker->GetNode(), 2 * Finger::RepeatSeconds);
        }
    }
}

bool Bot::CanBuyAnything() const {
    const LocationData& location = Here().GetLocationData();
    // The floor count is tested first, so no Adviser is built for a location without floors. An
    // infinite price, from having no open post or no room for a floor, compares as unaffordable.
    return (Here().RobberiesCount() > 0 && Adviser(location).CheapestLevel() <= Money()) ||
           (Vacancy() && ManagerPrice() <= Money()) ||
           (LockUtils::IsAvailable(LockType::PurchaseStageButton) && NextFloorPrice(location) <= Money());
}

void Bot::Shop() {
    const LocationData& location = Here().GetLocationData();
    if (Here().RobberiesCount() == 0) {
        BuyFloor(false);
        return;
    }
    if (Lesson() < TUTOR_NAME_ID::ClickOnUpgradesButton) return;
    // During the upgrade lessons the first floor gets a single level per visit, and nothing else
    // is bought.
    if (Lesson() <= TUTOR_NAME_ID::UpgradeRobbery) {
        if (Here().FirstRobbery()->GetWorkplace()->Next1Price <= Money()) Upgrade(*Here().FirstRobbery(), 1);
        return;
    }

    // The goal limits how long a level may take to pay for itself. With a floor at 8,000 and a
    // manager at 1,000, it becomes 3,000 during the tutorial and 1,000 after it. In a full
    // location it starts out infinite, so a finite moving price replaces it.
    double goal = NextFloorPrice(location);
    if (const auto wage = FillVacancy()) {
        // The tutorial wants its three managers before anything else can be built.
        goal = *wage + (Context::TutorialModule().IsComplete() ? 0 : goal / 4);
    } else if (&location != &Home()) {
        // An earlier location earns next to nothing beside the newest; it is only built higher.
        BuyFloor(false);
        return;
    } else if (const LocationData* next = NextLocation(); next && MovingPrice(*next) < goal) {
        goal = MovingPrice(*next);
    } else if (BuyFloor(IsWorthDiamonds(goal) && _habits.spendsDiamonds)) {
        return;
    }

    // The orders share ownership of the workplace records, so they outlive the temporary Adviser,
    // and the same pointers lead back to the controllers to tap.
    for (const auto& [record, levels] : Adviser(location).Spend(Money(), goal))
        for (const WorkplaceController* workplace : Workplaces())
            if (workplace->GetWorkplace() == record) Upgrade(*workplace, levels);
}

// Hires for one vacancy after another, floors before lift and delivery, and returns the price as
// soon as one cannot be filled. An empty result means that no vacancy is left.
std::optional<double> Bot::FillVacancy() {
    while (const WorkplaceController* workplace = Vacancy()) {
        const double price = ManagerPrice();
        if (price > Money()) return price;
        _finger.ScrollTo(workplace->ManagerView().GetNode());
        if (!_finger.Tap(*workplace->ManagerView().GetNode().Find("Button"))) return price;
        // Someone who is free already comes first.
        if (!_finger.Tap("List/Content/Sample/Action")) {
            _finger.Tap("Frame/Hire");
            _finger.Tap("Confirm");
        }
        ClearTheScreen();
        // Without this check, a hire that did not go through would send the loop back to the same
        // workplace.
        if (!workplace->GetManager()) return price;
        _diary.NotePurchase();
    }
    return std::nullopt;
}

bool Bot::BuyFloor(bool forDiamonds) {
    const LocationData& location = Here().GetLocationData();
    const int64_t floors = Here().RobberiesCount();
    const bool affordable = forDiamonds ? GameBalance::GetWorkplacePriceDiamonds(location.RobberySetup, floors + 1) <=
                                              PlayerState::GetDiamondsCount()
                                        : NextFloorPrice(location) <= Money();
    const BuyWorkplaceView* board = Find<BuyWorkplaceView>();
    if (!affordable || !board || !LockUtils::IsAvailable(LockType::PurchaseStageButton)) return false;

    _finger.ScrollTo(board->GetNode());
    // The sign of the swipe chooses the currency: positive x for diamonds, negative for money.
    _finger.Swipe("BuyBoard/Track/Handle", {forDiamonds ? SwipeLength : -SwipeLength, 0});
    // An unchanged floor count means that the purchase failed, whatever the gesture did, so it is
    // not noted.
    if (Here().RobberiesCount() == floors) return false;
    _diary.NotePurchase();
    if (forDiamonds) Tell("pays for a floor in diamonds");
    return true;
}

void Bot::Upgrade(const WorkplaceController& workplace, int64_t levels) {
    const Workplace& record = *workplace.GetWorkplace();
    // The reference follows the live record, so the level from before the taps has to be copied to
    // tell whether any were bought.
    const int64_t before = record.Level;
    _finger.ScrollTo(workplace.UpgradeView().GetNode());
    if (!_finger.Tap(workplace.UpgradeView().GetNode())) return;
    for (const auto& [step, tab] : UpgradeSteps) {
        if (levels >= step) _finger.Tap(tab, Finger::RepeatSeconds);
        for (; levels >= step; levels -= step) {
            // The result is ignored, since the hint need not be on the screen.
            _finger.Tap("DiamondsHint/Confirm");
            _finger.Tap("Buy", Finger::RepeatSeconds);
        }
    }
    if (record.Level > before) _diary.NotePurchase();
    Tell(fmt::format("raises {} to level {}", workplace.GetNode().Name(), record.Level));
    ClearTheScreen();
}

} // namespace Vorsa
