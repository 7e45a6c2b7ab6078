/*
 * Tries to show the pointer at start, for a step finished earlier, and again after each completed
 * step; the feature's own message then removes it.
 */
#include "story/pointers/TutorialIndependentPointer.h"

#include "core/Context.h"
#include "core/messages/Messenger.h"
#include "story/pointers/PointerTurn.h"
#include "story/pointers/TutorialUiPointer.h"
#include "story/tutorial/StepCompletion.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {

void TutorialIndependentPointer::OnStart() {
    TryEnable();
    ListenForCompletedSteps(this, [this](TUTOR_NAME_ID) { TryEnable(); });
}

void TutorialIndependentPointer::TryEnable() {
    TutorialModule& tutorial = Context::TutorialModule();
    if (_isDisplayed || !tutorial.Controller().ProgressService().IsFinished(_startTrigger) ||
        PointerTools::IsIndependentPointerShown(_pointerID))
        return;
    // Never reset, so this component makes at most one pointer.
    _isDisplayed = true;
    _executablePointer = &tutorial.DefaultPointer().Instantiate<TutorialUiPointer>(_parent.Get());
    // Queues it with the other optional pointers, so it may stay hidden for now.
    _executablePointer->GetNode().Add<PointerTurn>();
    _executablePointer->SetupPointer();
    Messenger::AddListener(_completitionID, this, &TutorialIndependentPointer::RemoveCallback);
}

void TutorialIndependentPointer::RemoveCallback() {
    Messenger::RemoveListener(_completitionID, this, &TutorialIndependentPointer::RemoveCallback);
    if (_executablePointer) {
        _executablePointer->RemovePointer();
        _executablePointer->GetNode().Destroy();
    }
    // Stored only on the message: a pointer left unused is shown again when the component next
    // starts.
    PointerTools::SetIndependentPointerShown(_pointerID);
}

} // namespace Vorsa
