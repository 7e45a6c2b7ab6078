#include "platform/Platform.h"

#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

#include <stdexcept>

namespace Vorsa {

namespace {
Platform* current = nullptr;
}

struct Platform::Services {
    Services(const PlatformOptions& options, Vorsa::Clock& clock)
        : clock(clock), folder(options.dataDir), preferences(folder.Path() / "preferences.json"),
          desktop(options.headless) {}

    Vorsa::Clock& clock;
    DataFolder folder;
    Vorsa::Preferences preferences;
    Vorsa::Desktop desktop;
};

Platform::Platform(const PlatformOptions& options, Vorsa::Clock& clock)
    : _services(std::make_unique<Services>(options, clock)) {
    current = this;
}

Platform::~Platform() {
    if (current == this)
        current = nullptr;
}

Platform& Platform::Current() {
    if (!current)
        throw std::logic_error("The platform is used while no game is running");
    return *current;
}

void Platform::Tick() {
    _services->preferences.SaveWhenDue();
    _services->desktop.Tick();
}

const std::filesystem::path& Platform::DataDir() const {
    return _services->folder.Path();
}

Clock& Platform::Clock() const {
    return _services->clock;
}

Preferences& Platform::Preferences() const {
    return _services->preferences;
}

Desktop& Platform::Desktop() const {
    return _services->desktop;
}

} // namespace Vorsa
