/*
 * Schedules a single dialog for the end of the current hunt. Enabling the component and the
 * message that a search has started lead to the same recalculation, which drops pending calls and
 * then waits out the hunt or shows the dialog at once. A stored flag, cleared when a search
 * starts, keeps it from coming twice.
 */
#include "minigames/hunt/WantedNotificationController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "location/map/LocationButton.h"
#include "minigames/hunt/WantedUtils.h"
#include "platform/Clock.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void WantedNotificationController::OnEnabled() {
    Messenger::AddListener(MessageKeys::WantedSearchStarted, this, &WantedNotificationController::UpdateWantedState);
    UpdateWantedState();
}

void WantedNotificationController::OnDisabled() {
    Messenger::RemoveListeners(this);
    CancelInvokes();
}

void WantedNotificationController::UpdateWantedState() {
    CancelInvokes();
    const auto person = WantedUtils::GetCurrentPerson();
    if (!person || WantedUtils::IsNotificationShown()) return;
    if (const int64_t left = WantedUtils::GetTimeLeft(*person); left > 0) {
        // Rounds down and adds one, so the delay outlasts the hunt: 90.5 seconds left give 91.
        const int64_t seconds = left / TicksPerSecond + 1;
        Invoke(static_cast<float>(seconds), [this] { ShowNotification(); });
    } else {
        ShowNotification();
    }
}

void WantedNotificationController::ShowNotification() {
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("WantedNotificationController_notification_dialog_title",
                                                          "WantedNotificationController_notification_dialog_message",
                                                          [marker = _locationButton] {
                                                              // The marker may be gone by the time the player
                                                              // answers.
                                                              if (marker) marker->StartLoadLevel();
                                                          },
                                                          {});
    WantedUtils::SetNotificationShown(true);
}

} // namespace Vorsa
