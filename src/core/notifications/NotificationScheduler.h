#pragma once

#include "core/notifications/NotificationService.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Reminds a player who has switched reminders on, eight hours after he left the game or came back to it. Coming back
/// cancels what was set. Leaving is minimising, hiding or closing the window: one without the keyboard focus is still
/// in front of the player.
class NotificationScheduler : public Component {
public:
    /// The preference that switches reminders on when it is not 0.
    static constexpr char NotificationPref[] = "notification_value";

    void RemindNotification();
    /// `RemindNotification`, but nothing during the first second, before the service is ready.
    void NotifyAll();
    void RemoveAllNotifications() { _service->CancelAllNotifications(); }

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override { _service->Update(); }
    void OnPause(bool paused) override;

    std::optional<NotificationService> _service;
};

} // namespace Vorsa
