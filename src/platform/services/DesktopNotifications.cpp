/*
 * Holds each notification in a list until a tick finds it due, then moves it to a queue that the
 * game polls. The desktop shows it on the way if the game is in the background and the registered
 * channel's style is not None.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"

namespace Vorsa {

void DesktopNotifications::RegisterChannel(const GameNotificationChannel& channel) {
    if (!_channel) _channel = channel;
}

void DesktopNotifications::ScheduleNotification(GameNotification& notification) {
    if (!notification.Id) notification.Id = ++_lastId;
    notification.Scheduled = true;
    CancelNotification(*notification.Id);
    _scheduled.push_back(notification);
}

void DesktopNotifications::CancelNotification(int32_t id) {
    std::erase_if(_scheduled, [id](const GameNotification& each) { return each.Id == id; });
}

void DesktopNotifications::Tick() {
    const bool visible =
        _inBackground && _channel && _channel->Style != GameNotificationChannel::NotificationStyle::None;
    std::erase_if(_scheduled, [&](const GameNotification& notification) {
        // An empty delivery time compares less than any number, so such a notification goes out on
        // the next tick.
        if (notification.DeliveryTime > _clock.LocalTicks()) return false;
        if (visible) _desktop.ShowNotification(notification.Title, notification.Body);
        _received.Push(notification);
        return true;
    });
}

} // namespace Vorsa
