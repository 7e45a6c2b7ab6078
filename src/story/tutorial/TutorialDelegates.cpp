/*
 * Waits for the message that ends the current tutorial step. A table pairs a kind of step with a
 * message key and a test, and the row is chosen by the step's productType. When the message
 * arrives, the test holds its bundle against the step's own data, and only a match calls the
 * completion callback. Each subscription replaces the one before.
 */
#include "story/tutorial/TutorialDelegates.h"

#include "core/messages/Bundle.h"
#include "core/messages/Messenger.h"
#include "story/tutorial/Tutor.h"
#include "story/tutorial/TutorialMessageKeys.h"

#include <algorithm>

namespace Vorsa {

namespace {

bool Always(const Tutor&, const Bundle&) { return true; }

bool IsItsStrip(const Tutor& step, const Bundle& message) {
    return message.Get<ComicsType>(TutorialBundleKeys::ComicsType) == step.comicsType;
}

// Number is the type that the entry is read as: int for StagePurchasing, int64_t for the other
// workplace messages. A step with workplaceIndex 2 ignores a message for 1 and ends on 2.
template <class Number> bool IsItsWorkplace(const Tutor& step, const Bundle& message) {
    return message.Get<Number>(TutorialBundleKeys::StageNumber) == step.workplaceIndex;
}

// AnyWorkplace is tested first, so such a step ends on an upgrade without the number being read.
bool IsItsUpgrade(const Tutor& step, const Bundle& message) {
    return step.workplaceIndex == Tutor::AnyWorkplace || IsItsWorkplace<int64_t>(step, message);
}

// A step may name several dialog classes; with an empty list no dialog ends it.
bool IsItsDialog(const Tutor& step, const Bundle& message) {
    return std::ranges::count(step.targetDialogTypes, message.Get<std::string>(TutorialBundleKeys::ClassName)) > 0;
}

struct Trigger {
    TASK_PRODUCT_TYPE kind;
    const char* key;
    bool (*finishes)(const Tutor& step, const Bundle& message);
};

using enum TASK_PRODUCT_TYPE;
namespace Keys = TutorialMessageKeys;

constexpr Trigger Triggers[] = {
    {ComicsWatched, Keys::TutorialComicsShownKey, IsItsStrip},
    {StagePurchasing, Keys::TutorialStagePurchased, IsItsWorkplace<int>},
    {RobberyInteraction, Keys::TutorialRobberyInteracted, IsItsWorkplace<int64_t>},
    {CollectorInteraction, Keys::TutorialCollectorInteracted, IsItsWorkplace<int64_t>},
    {DeliveryInteraction, Keys::TutorialDeliveryInteracted, IsItsWorkplace<int64_t>},
    {RobberyWorkComplete, Keys::TutorialRobberyWorkComplete, IsItsWorkplace<int64_t>},
    {CollectorWorkComplete, Keys::TutorialCollectingWorkComplete, IsItsWorkplace<int64_t>},
    {DeliveryWorkComplete, Keys::TutorialDeliveringWorkComplete, IsItsWorkplace<int64_t>},
    {DialogOpen, Keys::TutorialDialogOpen, IsItsDialog},
    {StageUpgrade, Keys::TutorialStageUpgraded, IsItsUpgrade},
    // Every hire sends all three, the last step's first, so that one hire finishes only one step.
    {HelperActivationRobberySnoop, Keys::HelperActivationRobberySnoop, Always},
    {HelperActivationLift, Keys::HelperActivatioLift, Always},
    {HelperActivationBully, Keys::HelperActivationBully, Always},
};

} // namespace

void TutorialDelegates::UpdateSubscribingToTrigger(const Tutor* step) {
    // The old listener goes first, so a null step or a kind without a row leaves nothing
    // subscribed.
    _subscription = std::make_unique<Object>();
    if (!step) return;
    const auto trigger = std::ranges::find(Triggers, step->productType, &Trigger::kind);
    if (trigger == std::end(Triggers)) return;
    Messenger::AddListener(trigger->key, _subscription.get(), [this, step, trigger](const Bundle& message) {
        if (trigger->finishes(*step, message)) _completeTutor(*step);
    });
}

} // namespace Vorsa
