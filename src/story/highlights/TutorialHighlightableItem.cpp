/*
 * Registers an interface item with the shared handler and holds the pointer a step puts on it. A
 * pointer comes either from SetupPointer being called from outside or from OnStart catching up
 * with the current step. Completion of the step in _listeningID removes it.
 */
#include "story/highlights/TutorialHighlightableItem.h"

#include "core/Context.h"
#include "story/highlights/TutorialHighlightableItemsHandler.h"
#include "story/pointers/TutorialUiPointer.h"
#include "story/tutorial/StepCompletion.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {

namespace {
constexpr float ShowDelaySeconds = 0.5f;
}

void TutorialHighlightableItem::OnCreated() {
    _handler = &Context::TutorialHighlightableItemsHandler();
    _handler->RegisterItem(*this);
    ListenForCompletedSteps(this, [this](TUTOR_NAME_ID completed) {
        if (completed == _listeningID) RemovePointer();
    });
}

void TutorialHighlightableItem::OnStart() {
    // A dialog that is opened again in the middle of its step has missed the step's beginning.
    TutorialModule& tutorial = Context::TutorialModule();
    const Tutor* step = tutorial.Controller().CurrentTutor();
    if (step && step->highlightType == _highlightType && !_executablePointer)
        SetupPointer(step->rawID, tutorial.DefaultPointer());
}

void TutorialHighlightableItem::OnDestroyed() {
    // The handler may already be gone when the item is destroyed.
    if (_handler) _handler->UnregisterItem(*this);
}

void TutorialHighlightableItem::SetupPointer(TUTOR_NAME_ID id, const Template& pointer) {
    RemovePointer();
    // Set after RemovePointer, which resets it to Null. Points is therefore true at once, before
    // the pointer shows.
    _listeningID = id;
    _executablePointer = &pointer.Instantiate<TutorialUiPointer>(_parent.Get());
    Invoke(ShowDelaySeconds, [this] { _executablePointer->SetupPointer(); });
}

void TutorialHighlightableItem::RemovePointer() {
    _listeningID = TUTOR_NAME_ID::Null;
    // The delayed call uses _executablePointer without a check, so it is dropped before the
    // pointer is removed.
    CancelInvokes();
    if (_executablePointer) _executablePointer->RemovePointer();
}

} // namespace Vorsa
