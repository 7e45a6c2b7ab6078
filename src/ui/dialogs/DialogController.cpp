/*
 * Keeps the list of shown dialogs by listening to the dialogs themselves. `ShowDialog` subscribes
 * and then shows; the dialog's events add it to the list or remove it, and each change is
 * announced with the new count. A dialog that closes itself is thus tracked like one closed from
 * here.
 */
#include "ui/dialogs/DialogController.h"

#include "core/messages/Messenger.h"
#include "engine/scene/TypeName.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/Dialog.h"

#include <stdexcept>

namespace Vorsa {

DialogController::DialogController(Node& containerTransform) : _containerTransform(&containerTransform) {}

void DialogController::ShowDialog(Dialog& dialog) {
    // Both handlers must be in place before `Show`, which raises the shown event before it
    // returns.
    dialog.AddShownHandler(this, [this](Dialog& shown) { OnDialogShown(shown); });
    dialog.AddHiddenHandler(this, [this](Dialog& hidden) { OnDialogHidden(hidden); });
    dialog.Show(*_containerTransform);
    dialog.GetNode().SetScale(1);
    dialog.GetNode().SetLocalPosition({0, 0});
}

void DialogController::CloseTopDialog() {
    if (_activeDialogs.empty()) throw std::logic_error("no dialog is shown");
    // The list shrinks through the hidden event, not here, so a dialog that refuses to hide stays
    // on top.
    _activeDialogs.back()->Hide();
}

void DialogController::OnDialogShown(Dialog& dialog) {
    _activeDialogs.emplace_back(&dialog);
    Announce(dialog);
}

void DialogController::OnDialogHidden(Dialog& dialog) {
    // Dialogs may close in any order: hiding the middle one of three leaves the other two in their
    // order.
    std::erase(_activeDialogs, Ref<Dialog>(&dialog));
    Announce(dialog);
}

// The tutorial hears the same message for an opening and for a closing.
void DialogController::Announce(const Dialog& dialog) const {
    OnCountChanged(static_cast<int>(_activeDialogs.size()));
    // `typeid` on the reference yields the actual derived class, not `Dialog`.
    Messenger::Broadcast(TutorialMessageKeys::TutorialDialogOpen,
                         Bundle().Set(TutorialBundleKeys::ClassName, TypeName(typeid(dialog))));
}

} // namespace Vorsa
