#pragma once

#include "platform/services/GameNotification.h"

namespace Vorsa {

/// The system's notification service.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    /// Every notification is delivered on the first channel that was registered.
    virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
    /// Gives the notification an id if it has none, and marks it scheduled. It replaces one with the same id.
    virtual void ScheduleNotification(GameNotification& notification) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;

    /// The notifications that have been delivered, oldest first.
    virtual std::optional<GameNotification> PollNotificationReceived() = 0;
};

} // namespace Vorsa
