#pragma once

#include "platform/services/EventQueue.h"
#include "platform/services/IGameNotificationsPlatform.h"

namespace Vorsa {

class Clock;
class Desktop;

/// Holds the scheduled notifications while the game runs. One that falls due in the background is shown by the desktop.
class DesktopNotifications final : public IGameNotificationsPlatform {
public:
    DesktopNotifications(const Clock& clock, Desktop& desktop) : _clock(clock), _desktop(desktop) {}

    void RegisterChannel(const GameNotificationChannel& channel) override;
    void ScheduleNotification(GameNotification& notification) override;
    void CancelNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override { _scheduled.clear(); }
    void OnForeground() override { _inBackground = false; }
    void OnBackground() override { _inBackground = true; }
    std::optional<GameNotification> PollNotificationReceived() override { return _received.Poll(); }

    const std::vector<GameNotification>& Scheduled() const { return _scheduled; }

    /// Delivers what has fallen due.
    void Tick();

private:
    const Clock& _clock;
    Desktop& _desktop;
    std::optional<GameNotificationChannel> _channel;
    std::vector<GameNotification> _scheduled;
    EventQueue<GameNotification> _received;
    int32_t _lastId = 0;
    bool _inBackground = false;
};

} // namespace Vorsa
