/*
 * Settles the consent question from a stored preference and lets the caller go on without asking.
 */
#include "core/startup/UserConsentManager.h"

#include "engine/scene/PerRun.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

UserConsentManager::UserConsentManager() {
    constexpr int MajorVersion = 3;
    constexpr int MinorVersion = 1;
    spdlog::info("[Tolvik User Consent Manager] {0}.{1} version initialized!\nGDPR answer was received: {2}.",
                 MajorVersion, MinorVersion, Platform::Current().Preferences().HasKey(ConsentPref) ? "True" : "False");
}

UserConsentManager& UserConsentManager::Instance() { return PerRun<UserConsentManager>(); }

void UserConsentManager::HandleGdpr(const std::function<void()>& confirmed) {
    // Read anew at each call; until the first one `HasConsent` is false. The callback runs
    // whatever the answer, before this method returns.
    _hasConsent = Platform::Current().Preferences().GetInt(ConsentPref) > 0;
    if (confirmed) confirmed();
}

} // namespace Vorsa
