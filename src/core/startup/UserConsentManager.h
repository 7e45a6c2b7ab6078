#pragma once

#include <functional>

namespace Vorsa {

/// The consent step of the start-up. On this platform it opens no window and confirms at once.
class UserConsentManager {
public:
    /// The preference that holds the player's answer: above 0 is consent.
    static constexpr char ConsentPref[] = "cons";

    UserConsentManager();
    static UserConsentManager& Instance();

    bool HasConsent() const { return _hasConsent; }

    void HandleGdpr(const std::function<void()>& confirmed);
    /// For the privacy button of the settings.
    void ShowGdprWithoutConsent() { HandleGdpr({}); }

private:
    bool _hasConsent = false;
};

} // namespace Vorsa
