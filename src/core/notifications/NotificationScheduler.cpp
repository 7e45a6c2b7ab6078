/*
 * Owns the notification service and drives it from the component's steps: built on creation,
 * initialised by a timer after the start, updated each frame and told of every pause. Until that
 * timer fires, the service ignores focus changes and cancellations, and NotifyAll does nothing.
 */
#include "core/notifications/NotificationScheduler.h"

#include "core/Context.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/services/DesktopNotifications.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {

namespace {

constexpr char ChannelName[] = "remind_channel";
constexpr float InitializeAfterSeconds = 1;
constexpr int64_t RemindAfter = 8 * TicksPerHour;

} // namespace

void NotificationScheduler::OnCreated() {
    const Platform& platform = Platform::Current();
    // The other methods dereference _service without a check, so this has to run before any of
    // them.
    _service.emplace(platform.Notifications(), platform.Clock(), platform.DataDir());
}

void NotificationScheduler::OnStart() {
    Invoke(InitializeAfterSeconds, [this] {
        const GameNotificationChannel channel{
            .Id = ChannelName, .Name = "Reminder channel", .Description = "Reminder notifications"};
        _service->Initialize({&channel, 1});
        // Initialize has just restored the notifications kept in the file; this cancels those too.
        RemoveAllNotifications();
    });
}

void NotificationScheduler::OnPause(bool paused) {
    if (!paused) RemoveAllNotifications();
    _service->OnFocus(!paused);
    // Has to follow OnFocus: on a return that call cancels everything pending, which would include
    // a reminder queued before it.
    NotifyAll();
}

void NotificationScheduler::NotifyAll() {
    if (_service->Initialized()) RemindNotification();
}

void NotificationScheduler::RemindNotification() {
    // Switching reminders off also cancels what is already queued. With them on, a direct call
    // before Initialize throws from the service, which NotifyAll avoids by asking first.
    if (Platform::Current().Preferences().GetInt(NotificationPref) == 0) return RemoveAllNotifications();

    const LocaleHelper& texts = Context::LocaleHelper();
    _service->SendNotification({.Title = texts.GetText("NOTIFICATION_PLAYER_MISSING_TITLE"),
                                .Body = texts.GetText("NOTIFICATION_PLAYER_MISSING_DESCRIPTION"),
                                .Group = ChannelName,
                                .BadgeNumber = 1,
                                .DeliveryTime = Platform::Current().Clock().LocalTicks() + RemindAfter,
                                .SmallIcon = "notification_icon"});
}

} // namespace Vorsa
