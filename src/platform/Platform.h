#pragma once

#include <filesystem>
#include <memory>

namespace Vorsa {

class Analytics;
class Clock;
class CloudStore;
class Desktop;
class DesktopNotifications;
class HouseAds;
class LocalGameServices;
class Preferences;

struct PlatformOptions {
    std::filesystem::path dataDir;  ///< Empty: the XDG data folder.
    std::filesystem::path cloudDir; ///< Empty: "cloud" in the data folder.
    bool headless = false;          ///< No desktop: no other program is started and the language is English.
};

/// Everything that the game needs from the machine besides its window. One exists at a time.
class Platform {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the data folder is unwritable or in use.
    Platform(const PlatformOptions& options, Vorsa::Clock& clock);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Throws `std::logic_error` when there is none.
    static Platform& Current();

    /// Does the services' background work. Call it once a loop, also while the game is minimised.
    void Tick();

    const std::filesystem::path& DataDir() const;
    Vorsa::Clock& Clock() const;
    Vorsa::Preferences& Preferences() const;
    Vorsa::Desktop& Desktop() const;

    // The outside services, each in its local form.
    HouseAds& Ads() const;
    Vorsa::Analytics& Analytics() const;
    CloudStore& Cloud() const;
    LocalGameServices& GameServices() const;
    DesktopNotifications& Notifications() const;

    /// What the player's numbers have before their decimals; a point while no game is running.
    static char DecimalSeparator();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace Vorsa
