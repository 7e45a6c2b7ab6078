#pragma once

#include "core/notifications/DefaultSerializer.h"
#include "engine/scene/Event.h"
#include "platform/Clock.h"

namespace Vorsa {

class IGameNotificationsPlatform;

struct PendingNotification {
    GameNotification Notification;
    bool Reschedule = false; ///< It is to outlast the game's return to the foreground.
};

/// Queues notifications while the game is in the foreground and hands them to the platform when it leaves it. Coming
/// back cancels them all, except those marked for rescheduling, which wait in "notifications.bin".
class NotificationService {
public:
    /// A notification due sooner than this, in ticks, is not worth handing over.
    static constexpr int64_t MinimumNotificationTime = 2 * TicksPerSecond;

    NotificationService(IGameNotificationsPlatform& platform, const Clock& clock, const std::filesystem::path& dataDir);

    /// Once, before anything is sent.
    void Initialize(std::span<const GameNotificationChannel> channels);
    bool Initialized() const { return _initialized; }

    /// Schedules it, in the default group if it names none.
    void SendNotification(GameNotification notification);
    /// One without a delivery time goes to the platform at once. The result is valid until the next call.
    PendingNotification& ScheduleNotification(GameNotification notification);
    void CancelAllNotifications();
    const std::vector<PendingNotification>& PendingNotifications() const { return _pending; }

    /// Once a frame: forgets what has been delivered or has expired.
    void Update();
    /// Whether the game is in the foreground: false once the player has left it.
    void OnFocus(bool focused);

    /// A pending notification arrived while the game was in the foreground, or its time passed without that.
    Event<const PendingNotification&> LocalNotificationDelivered;
    Event<const PendingNotification&> LocalNotificationExpired;

private:
    void OnForegrounding();
    void OnBackgrounding();
    void HandOver();

    IGameNotificationsPlatform& _platform;
    const Clock& _clock;
    DefaultSerializer _serializer;
    std::vector<PendingNotification> _pending;
    bool _initialized = false;
    bool _inForeground = true;
};

} // namespace Vorsa
