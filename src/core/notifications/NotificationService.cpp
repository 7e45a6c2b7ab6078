/*
 * Holds the pending notifications in one list that every method works on. In the foreground Update
 * removes those delivered or expired; on leaving, the list is pruned, handed to the platform, and
 * its entries marked for rescheduling are written to the file. On return, everything is cancelled
 * and the list is rebuilt from the file, keeping only what is still to come. Scheduling needs
 * Initialize first and throws without it, while cancelling and focus changes are then ignored.
 */
#include "core/notifications/NotificationService.h"

#include "platform/services/IGameNotificationsPlatform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Vorsa {

namespace {

constexpr char DefaultChannel[] = "default_game_channel_id";
constexpr char FileName[] = "notifications.bin";

// Without a delivery time an entry counts as due at the end of time: it sorts behind the dated
// ones and does not expire.
int64_t DueTime(const PendingNotification& pending) {
    return pending.Notification.DeliveryTime.value_or(std::numeric_limits<int64_t>::max());
}

/// The event is raised only once the list is in order again, since a listener may schedule another.
template <class Predicate>
void Retire(std::vector<PendingNotification>& pending, const Event<const PendingNotification&>& event,
            Predicate isOver) {
    std::vector<PendingNotification> over;
    std::ranges::copy_if(pending, std::back_inserter(over), isOver);
    std::erase_if(pending, isOver);
    // The listeners get references into the local copy, so one that schedules another and makes
    // pending reallocate leaves them valid.
    for (const PendingNotification& each : over) event(each);
}

} // namespace

NotificationService::NotificationService(IGameNotificationsPlatform& platform, const Clock& clock,
                                         const std::filesystem::path& dataDir)
    : _platform(platform), _clock(clock), _serializer(dataDir / FileName) {}

void NotificationService::Initialize(std::span<const GameNotificationChannel> channels) {
    if (_initialized) throw std::logic_error("NotificationsManager already initialized.");
    // Set before OnForegrounding, whose calls to cancel and to schedule test this flag.
    _initialized = true;
    for (const GameNotificationChannel& channel : channels) _platform.RegisterChannel(channel);
    OnForegrounding();
}

void NotificationService::SendNotification(GameNotification notification) {
    if (notification.Group.empty()) notification.Group = DefaultChannel;
    ScheduleNotification(std::move(notification));
}

PendingNotification& NotificationService::ScheduleNotification(GameNotification notification) {
    if (!_initialized) throw std::logic_error("Must call Initialize() first.");

    if (!notification.DeliveryTime) {
        _platform.ScheduleNotification(notification);
    } else if (!notification.Id) {
        // The count keeps two notifications of the same instant apart.
        const size_t hash = std::hash<std::string>{}(std::to_string(_clock.LocalTicks())) + _pending.size();
        // The remainder keeps the Id from 0 to 2147483646, so the cast cannot turn it negative.
        notification.Id = static_cast<int32_t>(hash % std::numeric_limits<int32_t>::max());
    }
    // One that went straight to the platform is listed as well, so that its arrival can be matched
    // by Id.
    _pending.push_back({std::move(notification)});
    return _pending.back();
}

void NotificationService::CancelAllNotifications() {
    if (!_initialized) return;
    _platform.CancelAllScheduledNotifications();
    _pending.clear();
}

void NotificationService::Update() {
    // Every waiting report is taken, even in the background, where it is dropped without retiring
    // anything.
    while (const auto received = _platform.PollNotificationReceived()) {
        if (_inForeground)
            Retire(_pending, LocalNotificationDelivered,
                   [&](const auto& pending) { return pending.Notification.Id == received->Id; });
    }
    // Runs after the deliveries, so an entry retired above is not reported as expired too. One due
    // exactly now stays.
    Retire(_pending, LocalNotificationExpired,
           [this](const auto& pending) { return DueTime(pending) < _clock.LocalTicks(); });
}

void NotificationService::OnFocus(bool focused) {
    if (!_initialized) return;
    _inForeground = focused;
    if (focused)
        OnForegrounding();
    else
        OnBackgrounding();
}

void NotificationService::OnForegrounding() {
    _platform.OnForeground();
    // Empties the list before the file is read; an entry that is in both would otherwise be
    // pending twice.
    CancelAllNotifications();
    for (GameNotification& kept : _serializer.Deserialize()) {
        // The file does not hold the reschedule mark, so it is set again here; without it the
        // entry would be lost at the next departure.
        if (kept.DeliveryTime > _clock.LocalTicks()) ScheduleNotification(std::move(kept)).Reschedule = true;
    }
}

void NotificationService::OnBackgrounding() {
    _platform.OnBackground();
    // Drops, without raising an event, what is due too soon: one second ahead goes, exactly two
    // seconds stays. Entries already scheduled are spared.
    std::erase_if(_pending, [soon = _clock.LocalTicks() + MinimumNotificationTime](const auto& pending) {
        return !pending.Notification.Scheduled && DueTime(pending) < soon;
    });
    HandOver();

    std::vector<GameNotification> kept;
    for (const auto& [notification, reschedule] : _pending) {
        if (reschedule && notification.DeliveryTime) kept.push_back(notification);
    }
    // Written even when nothing is kept, so that entries from an earlier departure do not come
    // back.
    _serializer.Serialize(kept);
}

void NotificationService::HandOver() {
    // Unless the game numbers the badges itself, they count up in the order of delivery.
    const bool numberBadges = std::ranges::none_of(
        _pending, [](const auto& pending) { return pending.Notification.BadgeNumber.has_value(); });
    // A stable sort, so entries due at the same moment keep their order in the queue.
    if (numberBadges) std::ranges::stable_sort(_pending, {}, DueTime);

    int32_t badge = 0;
    for (auto& [notification, reschedule] : _pending) {
        if (notification.Scheduled) continue;
        // Entries due at 10, 5 and 7 are sorted to 5, 7 and 10 and get badges 1, 2 and 3. Those
        // already scheduled use up no number.
        if (numberBadges) notification.BadgeNumber = ++badge;
        _platform.ScheduleNotification(notification);
        // A badge left in place would look like one set by the game and switch the numbering off
        // at the next hand-over.
        if (numberBadges) notification.BadgeNumber.reset();
    }
}

} // namespace Vorsa
