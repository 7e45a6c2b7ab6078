/*
 * Leads the player through the steps: it takes the first unfinished one, subscribes to its event
 * and shows its hints, then on completion stores it, gives the reward and takes the next. `Reload`
 * only works out the current step from the saved progress; `ReinitializeController` subscribes and
 * shows. That method and `CompleteTutor` call each other, so floors bought ahead pass through
 * their steps in a row until one has to wait.
 */
#include "story/tutorial/TutorialController.h"

#include "core/Context.h"
#include "core/messages/Bundle.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneService.h"
#include "core/util/EnumName.h"
#include "economy/VorsaContext.h"
#include "economy/records/Workplace.h"
#include "location/LocationController.h"
#include "location/buying/BuyWorkplaceView.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "location/workers/WorkerController.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "story/comics/ComicsesController.h"
#include "story/highlights/TutorialHighlightableItem.h"
#include "story/highlights/TutorialHighlightableItemsHandler.h"
#include "story/highlights/TutorialInteractionMask.h"
#include "story/hints/BossInfo.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "story/tutorial/TutorialModule.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

using enum TUTOR_NAME_ID;

/// A trip or an open dialog does not survive a launch, so the step that waits for it goes back to the one that starts
/// it.
constexpr std::pair<TUTOR_NAME_ID, TUTOR_NAME_ID> Rollbacks[] = {
    {RobberDeliverCash, ClickOnRobber},
    {CollectorDeliverCash, ClickOnCollector},
    {DeliveryManBringCash, ClickOnDeliveryMan},
    {UpgradeRobbery, ClickOnUpgradesButton},
};

bool OwnsCityFloor(int number) {
    // A floor without a record counts as not bought.
    const auto floor = VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, number);
    return floor && floor->Purchased;
}

/// The tutorial's upgrade is that of the first floor, which starts at level 1.
bool IsFirstCityFloorUpgraded() {
    const auto floor = VorsaContext::DataHelper().GetRobberyWorkplace(LocationType::City, 1);
    return floor && floor->Level > 1;
}

/// The item at a place counted from 1, or null.
template <class List> auto* Numbered(const List& list, int number) {
    // Number 1 gives index 0; 0, the default of the pointer fields in `Tutor`, gives null and thus
    // no arrow.
    return number >= 1 && number <= std::ssize(list) ? &*list[static_cast<size_t>(number - 1)] : nullptr;
}

} // namespace

TutorialController::TutorialController(TutorialModule& module) : _module(module) { Reload(); }

void TutorialController::Reload() {
    // Drops the old trigger first, so that no event completes a step while the progress is being
    // replaced.
    _tutorialDelegates.UpdateSubscribingToTrigger(nullptr);
    _tutorialProgressService.LoadSteps();
    // The rollback below looks at the current step, so one must be chosen before it; the last call
    // chooses again from the corrected progress.
    SetNextTutor();
    CheckRollbackCases();
    AutoRecheckTutor();
    SetNextTutor();
}

// With `UpgradeRobbery` current, `ClickOnUpgradesButton` becomes unfinished again and, standing
// earlier in the table, is the next one chosen.
void TutorialController::CheckRollbackCases() {
    for (const auto& [waiting, starting] : Rollbacks)
        if (_currentBoardTutor && _currentBoardTutor->rawID == waiting)
            _tutorialProgressService.SetNotFinished(starting);
}

// The second floor is bought after the three hiring steps, so its owner is past them. Marking them
// as finished runs no callbacks, hence the locks are opened directly, and no strip is played.
void TutorialController::AutoRecheckTutor() {
    if (!OwnsCityFloor(2)) return;
    for (TUTOR_NAME_ID id : {PurchaseHelperSnoop, PurchaseHelperForLift, PurchaseHelperForBully})
        _tutorialProgressService.SetFinished(id);
    MainBranchContainer::OpenHiringLocks();
}

void TutorialController::SetNextTutor() { SetCurrent(_tutorBranches.GetAvailableTutor()); }

void TutorialController::SetCurrent(const Tutor* step) {
    // The new step is stored even when it is null, but `OnStartTutor` runs only for a real change.
    if (std::exchange(_currentBoardTutor, step) == step || !step) return;
    spdlog::debug("OnStartTutorAction {}", EnumName(step->rawID));
    OnStartTutor(step->rawID);
}

void TutorialController::ReinitializeController() {
    SetNextTutor();
    // Comes before the scene check, so that the event is heard even where the step is not shown.
    _tutorialDelegates.UpdateSubscribingToTrigger(_currentBoardTutor);
    if (!_currentBoardTutor) return;

    const Tutor& step = *_currentBoardTutor;
    // Holds back the completions below as well: a floor bought ahead finishes its step only in the
    // step's own scene.
    if (step.workingScene != LocationType::None && step.workingScene != Context::SceneService().CurrentScene()) return;
    // The purchase of an owned floor will not be reported again, so waiting for it would block the
    // tutorial.
    if (step.productType == TASK_PRODUCT_TYPE::StagePurchasing && OwnsCityFloor(step.workplaceIndex))
        CompleteOwnedPurchase(step);
    // An upgrade bought before its step began counts: the step would hold the dialog open for one more, which the
    // wallet may not cover while the dialog hides the floor that earns.
    else if (step.productType == TASK_PRODUCT_TYPE::StageUpgrade && IsFirstCityFloorUpgraded())
        CompleteTutor(step);
    else
        Show(step);
}

// Both ways that do not complete the step leave it unfinished, so a later `ReinitializeController`
// comes back to it.
void TutorialController::CompleteOwnedPurchase(const Tutor& step) {
    // The step may bring a strip, which would be lost in a scene without strips or while another is on screen.
    if (!views.comicsesController) return;
    if (views.comicsesController->IsShowing())
        _module.TryReinitializeTutor();
    else
        CompleteTutor(step);
}

void TutorialController::CompleteTutor(const Tutor& step) {
    // A repeated event must not give the reward twice.
    if (_tutorialProgressService.IsFinished(step.rawID)) return;
    // Must precede the broadcast: `TutorialIndependentPointer` answers it by asking whether its
    // step is finished.
    _tutorialProgressService.SetFinished(step.rawID);
    SetCurrent(&step);
    if (step.onCompleteCallback) step.onCompleteCallback();
    Messenger::Broadcast(TutorialMessageKeys::TutorialComplete,
                         Bundle().Set(TutorialBundleKeys::TutorialID, step.rawID));
    ReinitializeController();
}

// Leaves out the callback, the broadcast and the move to the next step, which waits for
// `ReinitializeController`. An id without an entry is not marked at all.
void TutorialController::CompleteTutorialWithoutCallbacks(TUTOR_NAME_ID id) {
    const Tutor* step = _tutorBranches.GetTutor(id);
    if (!step) return;
    _tutorialProgressService.SetFinished(id);
    SetCurrent(step);
}

void TutorialController::Show(const Tutor& step) {
    // Runs first, so `BuyRobbery` has opened the purchase button's lock before the pointer is put
    // on it.
    if (step.onBeginCallback) step.onBeginCallback();

    const auto& items = Context::TutorialHighlightableItemsHandler();
    if (step.highlightType != TutorialHighlightType::NONE)
        items.TryGetItem(step.highlightType).SetupPointer(step.rawID, _module.DefaultPointer());
    // Works on a copy, because the target node belongs to the present scene and the table's entry
    // is constant.
    if (auto mask = step.maskData) {
        mask->TargetTransform = &items.TryGetItem(mask->HighlightType).GetNode();
        _module.InteractionMask().SetupInteractionMask(*mask);
    }
    CheckCustomPointers(step);

    if (!views.bossInfo) return;
    // A step without words clears the last ones: `RobberDeliverCash` removes what the boss said
    // for `ClickOnRobber`.
    if (step.bossMessageKey.empty())
        views.bossInfo->RemoveInfo();
    else
        views.bossInfo->MarkInfo(step.bossMessageKey);
}

// Each arrow is given the step's id. A view that is absent from the scene is passed over, and the
// purchase pointer does not depend on the location.
void TutorialController::CheckCustomPointers(const Tutor& step) const {
    if (step.isNeedPurchasePointer && views.buyWorkplaceView) views.buyWorkplaceView->EnablePointer(step.rawID);

    LocationController* location = views.locationController.Get();
    if (!location) return;
    if (auto* floor = Numbered(location->RobberyControllers(), step.workplaceRobberWorkerPointerIndex))
        floor->Worker().SetPointer(step.rawID);
    if (auto* collector =
            Numbered(location->CollectingController().Workers(), step.workplaceCollectorWorkerPointerIndex))
        PointFromBeside(collector->SetPointer(step.rawID));
    if (auto* deliveryMan =
            Numbered(location->DeliveringController().Workers(), step.workplaceDeliveryWorkerPointerIndex))
        PointFromBeside(deliveryMan->SetPointer(step.rawID));
    if (auto* floor = Numbered(location->RobberyControllers(), step.robberWorkplaceUpgradeIndex))
        floor->UpgradeView().SetPointer(step.rawID);
}

} // namespace Vorsa
