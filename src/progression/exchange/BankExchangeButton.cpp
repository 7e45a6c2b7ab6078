/*
 * Opens the exchange dialog on a press, or a message while the booth is locked. The lock is read
 * once at start, and the grey picture and the press both use that answer, so they agree.
 */
#include "progression/exchange/BankExchangeButton.h"

#include "engine/render/Image.h"
#include "story/locks/LockType.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void BankExchangeButton::OnStart() {
    _unlocked = LockUtils::IsAvailable(LockType::Bank);
    GetNode().Require<Image>().grey = !_unlocked;
}

void BankExchangeButton::OnPointerDown(const Pointer&) {
    auto& dialogs = VorsaDialogsContainer::Current();
    if (_unlocked)
        dialogs.ShowBankExchangeDialog();
    else
        dialogs.ShowOneButtonDialog("button_locked_dialog_title", "button_locked_dialog_message");
}

} // namespace Vorsa
