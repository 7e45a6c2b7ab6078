/*
 * Builds the game's services together and hands out references to them. The constructor makes the
 * whole set, then publishes the platform through a file-wide pointer that the static functions
 * read. Background work happens only in `Tick`, which the main loop has to call. The references
 * stay valid no longer than the platform.
 */
#include "platform/Platform.h"

#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/FolderCloudStore.h"
#include "platform/services/HouseAds.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LogAnalytics.h"

#include <stdexcept>

namespace Vorsa {

namespace {
Platform* current = nullptr;
}

// The order of the members matters. The folder is created and locked before the preferences read
// their file in it, and the desktop exists before the notifications that use it. Destruction runs
// backwards, so the preferences make their last save while the folder is still locked.
struct Platform::Services {
    Services(const PlatformOptions& options, Vorsa::Clock& calendar)
        : clock(calendar), folder(options.dataDir), preferences(folder.Path() / "preferences.json"),
          desktop(options.headless), cloud(options.cloudDir.empty() ? folder.Path() / "cloud" : options.cloudDir),
          notifications(clock, desktop), decimalSeparator(desktop.DecimalSeparator()) {}

    // Borrowed, not owned: the caller's clock must outlive the platform.
    Vorsa::Clock& clock;
    DataFolder folder;
    Vorsa::Preferences preferences;
    Vorsa::Desktop desktop;
    HouseAds ads;
    LogAnalytics analytics;
    FolderCloudStore cloud;
    LocalGameServices gameServices;
    DesktopNotifications notifications;
    char decimalSeparator;
};

Platform::Platform(const PlatformOptions& options, Vorsa::Clock& clock)
    : _services(std::make_unique<Services>(options, clock)) {
    // Reached only when all the services were built, so a constructor that throws publishes
    // nothing.
    current = this;
}

Platform::~Platform() {
    // The check leaves the pointer alone if another platform has been published since.
    if (current == this) current = nullptr;
}

Platform& Platform::Current() {
    if (!current) throw std::logic_error("The platform is used while no game is running");
    return *current;
}

void Platform::Tick() {
    _services->preferences.SaveWhenDue();
    _services->notifications.Tick();
    _services->desktop.Tick();
}

const std::filesystem::path& Platform::DataDir() const { return _services->folder.Path(); }

Clock& Platform::Clock() const { return _services->clock; }

Preferences& Platform::Preferences() const { return _services->preferences; }

Desktop& Platform::Desktop() const { return _services->desktop; }

HouseAds& Platform::Ads() const { return _services->ads; }

Analytics& Platform::Analytics() const { return _services->analytics; }

CloudStore& Platform::Cloud() const { return _services->cloud; }

LocalGameServices& Platform::GameServices() const { return _services->gameServices; }

DesktopNotifications& Platform::Notifications() const { return _services->notifications; }

// Unlike `Current`, this does not throw without a platform, so numbers can be formatted at any
// time. The separator was read once at the start, so a later change of locale has no effect.
char Platform::DecimalSeparator() { return current ? current->_services->decimalSeparator : '.'; }

} // namespace Vorsa
