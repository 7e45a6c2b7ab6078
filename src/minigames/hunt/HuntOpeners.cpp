/*
 * Defines the two members of the dialogs container that open the hunt's dialogs. Both create the
 * dialog from a template of the dialog source, hand over its handler and then open it, so the
 * handler is in place beforehand. The caller gets back the reference that Open returns.
 */
#include "minigames/hunt/WantedDescriptionDialog.h"
#include "minigames/hunt/WantedPersonsListDialog.h"
#include "ui/dialogs/DialogSource.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

WantedPersonsListDialog& VorsaDialogsContainer::ShowWantedPersonsListDialog(
    std::function<void(std::shared_ptr<WantedPerson>)> onNewOperationStarted) {
    auto& dialog = Create<WantedPersonsListDialog>(_dialogSource->GetWantedPersonsListDialogTemplate());
    dialog.SetStartNewOperationHandler(std::move(onNewOperationStarted));
    return Open(dialog);
}

WantedDescriptionDialog& VorsaDialogsContainer::ShowWantedDescriptionDialog(const WantedPerson& wantedPerson,
                                                                            Handler onConfirm) {
    auto& dialog = Create<WantedDescriptionDialog>(_dialogSource->GetWantedDescriptionDialogTemplate());
    dialog.Setup(wantedPerson, std::move(onConfirm));
    return Open(dialog);
}

} // namespace Vorsa
