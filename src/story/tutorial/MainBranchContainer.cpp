/*
 * Holds the tutorial as a table: each entry names the event that finishes the step, what is
 * pointed at meanwhile, and callbacks that open or close locks. Nothing runs while the table is
 * built; `TutorialController` calls the callbacks when it shows or completes a step. Lookups hand
 * out pointers into the table, and `OpenHiringLocks` repeats some unlocks for players who are
 * moved past their steps.
 */
#include "story/tutorial/MainBranchContainer.h"

#include "engine/scene/Find.h"
#include "location/upgrades/BuyUpgradesDialog.h"
#include "story/comics/ComicsesController.h"
#include "story/locks/LockUtils.h"
#include "story/tutorial/TutorialController.h"

#include <algorithm>

namespace Vorsa {

namespace {

// Held by value, since the callback runs long after this call has returned.
Tutor::TutorCallback Open(LockType lock) {
    return [lock] { LockUtils::OpenGameExtension(lock); };
}

// Shared by the completion of `PurchaseHelperForBully` and by `OpenHiringLocks`.
// `PurchaseStageButton`, closed when `BuyRobbery` completes, opens again here, just in time for
// `PurchaseSecondRobbery`.
void OpenLocksOfFullCrew() {
    using enum LockType;
    for (LockType lock : {EnableButtonBonus, EnableButtonUpgradeBully, EnableButtonStatistic, PurchaseStageButton})
        LockUtils::OpenGameExtension(lock);
}

void HoldUpgradeDialogOpen() {
    // Does nothing if the dialog is not found; the step's next showing tries again.
    if (auto* dialog = Find<BuyUpgradesDialog>()) dialog->SetTutorialState(true);
}

// The floor number serves twice: the purchase event is matched against it, and the controller uses
// it to see whether the floor is already owned. An empty reward is skipped on completion.
Tutor BuyFloor(TUTOR_NAME_ID id, int number, std::string bossMessageKey, Tutor::TutorCallback reward) {
    return {.rawID = id,
            .productType = TASK_PRODUCT_TYPE::StagePurchasing,
            .workplaceIndex = number,
            .bossMessageKey = std::move(bossMessageKey),
            .onCompleteCallback = std::move(reward)};
}

} // namespace

MainBranchContainer::MainBranchContainer(TutorialController& controller) {
    using enum TUTOR_NAME_ID;
    using Kind = TASK_PRODUCT_TYPE;
    // Adds a comic strip to an unlock. The comics controller is asked for when the step completes,
    // not when the table is built; if there is none then, the lock still opens and only the strip
    // is left out.
    const auto withStrip = [&controller](Tutor::TutorCallback unlock, ComicsType strip) {
        return [&controller, unlock, strip] {
            unlock();
            if (auto* story = controller.ComicsesController()) story->PresentComics(strip);
        };
    };

    // The order here is the order of play, because `GetAvailableTutor` takes the first unfinished
    // entry; the numbers of the ids play no part. A step put in ahead of finished ones therefore
    // becomes current even for a player who is far beyond it. Within an entry, the fields must
    // follow their order in `Tutor`, and those left out keep their defaults, such as `City` for
    // the scene.
    _mainTutor = {
        {.rawID = BuyRobbery,
         .productType = Kind::StagePurchasing,
         .workplaceIndex = 1,
         .isNeedPurchasePointer = true,
         .bossMessageKey = "TutorBuyRobbery",
         .onBeginCallback = Open(LockType::PurchaseStageButton),
         .onCompleteCallback = [] { LockUtils::CloseGameExtension(LockType::PurchaseStageButton); }},
        {.rawID = ClickOnRobber,
         .productType = Kind::RobberyInteraction,
         .workplaceIndex = 1,
         .workplaceRobberWorkerPointerIndex = 1,
         .bossMessageKey = "TutorClickOnRobber"},
        {.rawID = RobberDeliverCash, .productType = Kind::RobberyWorkComplete, .workplaceIndex = 1},
        {.rawID = ClickOnCollector,
         .productType = Kind::CollectorInteraction,
         .workplaceIndex = 1,
         .workplaceCollectorWorkerPointerIndex = 1,
         .bossMessageKey = "TutorClickOnCollector"},
        {.rawID = CollectorDeliverCash, .productType = Kind::CollectorWorkComplete, .workplaceIndex = 1},
        {.rawID = ClickOnDeliveryMan,
         .productType = Kind::DeliveryInteraction,
         .workplaceIndex = 1,
         .workplaceDeliveryWorkerPointerIndex = 1,
         .bossMessageKey = "TutorClickOnDeliveryMan"},
        {.rawID = DeliveryManBringCash,
         .productType = Kind::DeliveryWorkComplete,
         .workplaceIndex = 1,
         .bossMessageKey = "TutorDeliveryManBringCash",
         .onCompleteCallback = Open(LockType::EnableUpdgradeFloorButton)},
        {.rawID = ClickOnUpgradesButton,
         .productType = Kind::DialogOpen,
         .targetDialogTypes = {"BuyUpgradesDialog"},
         .robberWorkplaceUpgradeIndex = 1,
         .bossMessageKey = "TutorClickOnUpgradesButton"},
        {.rawID = UpgradeRobbery,
         .productType = Kind::StageUpgrade,
         .highlightType = TutorialHighlightType::UPGRADE_WORKPLACE_DIALOG_VIEW_BUTTON,
         .bossMessageKey = "TutorUpgradeRobbery",
         .onBeginCallback = HoldUpgradeDialogOpen,
         .onCompleteCallback = Open(LockType::EnableSnoopManager)},
        {.rawID = PurchaseHelperSnoop,
         .productType = Kind::HelperActivationRobberySnoop,
         .bossMessageKey = "TutorActivateSpeedUpRobbery",
         .onCompleteCallback = Open(LockType::EnableCollectorManager)},
        {.rawID = PurchaseHelperForLift,
         .productType = Kind::HelperActivationLift,
         .bossMessageKey = "TutorActivateSpeedUpLift",
         .onCompleteCallback = Open(LockType::EnableBullyManager)},
        {.rawID = PurchaseHelperForBully,
         .productType = Kind::HelperActivationBully,
         .bossMessageKey = "TutorActivateSpeedUpBully",
         .onCompleteCallback = withStrip(OpenLocksOfFullCrew, ComicsType::SCIENTIST_SPEED_UP_ACCESS)},
        BuyFloor(PurchaseSecondRobbery, 2, "TutorPurchasedSecondRobbery", {}),
        BuyFloor(PurchaseThirdRobbery, 3, "TutorPurchasedThirdRobbery",
                 withStrip(Open(LockType::EnableButtonChest), ComicsType::CHESTS)),
        BuyFloor(PurchaseFourthRobbery, 4, "TutorPurchasedFourthRobbery",
                 withStrip(Open(LockType::EnableMapButton), ComicsType::MEET_GOVERNOR_MAP_ACCESS)),
        BuyFloor(PurchaseFifthRobbery, 5, "TutorPurchasedFifthRobbery",
                 withStrip(Open(LockType::EnableButtonTask), ComicsType::DAILY_TASKS)),
        BuyFloor(PurchaseSixthRobbery, 6, "", Open(LockType::EscapeGame)),
        BuyFloor(PurchaseSeventhRobbery, 7, "", Open(LockType::WantedPersons)),
        BuyFloor(PurchaseEighthRobbery, 8, "", Open(LockType::FlyOrDieGame)),
        {.rawID = AllComplete, .workingScene = LocationType::None},
    };
}

const Tutor* MainBranchContainer::TryGetTutor(TUTOR_NAME_ID id) const {
    // The result points into the vector, and the controller keeps and compares such pointers, so
    // the table must not change once it is built.
    const auto found = std::ranges::find(_mainTutor, id, &Tutor::rawID);
    return found == _mainTutor.end() ? nullptr : &*found;
}

// Must match the completion callbacks of the three hiring steps: a lock added there belongs here
// too. `EnableSnoopManager` is not among them, as `UpgradeRobbery` opens it.
void MainBranchContainer::OpenHiringLocks() {
    LockUtils::OpenGameExtension(LockType::EnableCollectorManager);
    LockUtils::OpenGameExtension(LockType::EnableBullyManager);
    OpenLocksOfFullCrew();
}

} // namespace Vorsa
