#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorsa {

/// One local notification.
struct GameNotification {
    std::optional<int32_t> Id{};
    std::string Title{};
    std::string Body{};
    std::string Subtitle{};
    std::string Data{};
    std::string Group{};
    std::optional<int32_t> BadgeNumber{};
    std::optional<int64_t> DeliveryTime{}; ///< Local ticks; none means at once.
    std::string SmallIcon{};
    std::string LargeIcon{};
    bool Scheduled = false; ///< It has been handed to the platform.

    bool operator==(const GameNotification&) const = default;
};

/// A kind of notification, and how the system is to present it.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id{};
    std::string Name{};
    std::string Description{};
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int32_t> VibrationPattern{};
};

} // namespace Vorsa
