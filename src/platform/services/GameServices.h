#pragma once

#include <optional>

namespace Vorsa {

/// The player's profile, with its achievements and leaderboards.
class GameServices {
public:
    enum class Status { NotAvailable, SigningIn, SignedIn };

    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    /// The changes of status, oldest first.
    virtual std::optional<Status> PollStatus() = 0;

    virtual void ShowAchievements() = 0;
    /// The leaderboards of all time.
    virtual void ShowLeaderboards() = 0;
};

} // namespace Vorsa
