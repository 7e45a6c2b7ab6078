/*
 * Takes the step's id out of each `TutorialComplete` message, which
 * `TutorialController::CompleteTutor` broadcasts once the step is marked as finished, so that
 * listeners need not handle the bundle.
 */
#include "story/tutorial/StepCompletion.h"

#include "core/messages/Bundle.h"
#include "core/messages/Messenger.h"
#include "story/tutorial/TutorialMessageKeys.h"

namespace Vorsa {

void ListenForCompletedSteps(const Object* owner, std::function<void(TUTOR_NAME_ID)> listener) {
    Messenger::AddListener(TutorialMessageKeys::TutorialComplete, owner,
                           [listener = std::move(listener)](const Bundle& message) {
                               listener(message.Get<TUTOR_NAME_ID>(TutorialBundleKeys::TutorialID));
                           });
}

} // namespace Vorsa
