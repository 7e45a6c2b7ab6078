/*
 * Keeps a view's unlocked flag in step with its lock: read from LockUtils at the start, then set
 * by the LockRemoved message while the view is enabled. A tap on a locked view opens a dialog that
 * shows the unlock price.
 */
#include "story/locks/LockView.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "engine/scene/Find.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void LockView::OnEnabled() { Messenger::AddListener(MessageKeys::LockRemoved, this, &LockView::OnLockRemoved); }

void LockView::OnStart() { SetUnlocked(LockUtils::IsAvailable(_lockType)); }

void LockView::OnDisabled() { Messenger::RemoveListener(MessageKeys::LockRemoved, this, &LockView::OnLockRemoved); }

void LockView::OnLockRemoved(const Bundle& bundle) {
    // The message goes out for every lock, so others are filtered out here.
    if (bundle.Get<LockType>(MessageKeys::LockTypeValue) == _lockType) SetUnlocked(true);
}

void LockView::OnClick() const {
    auto* dialogs = Find<VorsaDialogsContainer>();
    if (_unlocked || !dialogs) return;
    dialogs->ShowOneButtonDialog("Locks_locked_dialog_title", {}, "Locks_locked_dialog_message",
                                 {LargeNumber::ToString(LockUtils::GetUnlockPrice(_lockType))}, {});
}

void MapMarkerLock::SetUnlocked(bool unlocked) {
    // The base call stores the flag that OnClick reads.
    LockView::SetUnlocked(unlocked);
    GetNode().SetActive(unlocked);
}

} // namespace Vorsa
