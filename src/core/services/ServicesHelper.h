#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// The game's link to the player's profile. It signs in at the start.
class ServicesHelper : public Component {
public:
    /// The action runs once signed in; it replaces one that is still waiting.
    void Authenticate(std::function<void()> completed = {});
    void Logout();
    bool IsAuthenticated() const { return _authenticated; }

    /// These do nothing while signed out.
    void ShowAchievements();
    void ShowLeaderboards();

    /// Raised with `IsAuthenticated` at every change of the sign-in status.
    Event<bool> OnAuthStatusChanged;

private:
    void OnStart() override;
    void OnFrame() override;

    std::function<void()> _completed;
    bool _authenticated = false;
};

} // namespace Vorsa
