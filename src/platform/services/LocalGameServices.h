#pragma once

#include "platform/services/EventQueue.h"
#include "platform/services/GameServices.h"

namespace Vorsa {

/// A profile on this machine, which always signs in. It has no screens of its own: the game draws those it asks for.
class LocalGameServices final : public GameServices {
public:
    enum class Page { Achievements, Leaderboards };

    bool IsSignedIn() const override { return _signedIn; }

    void SignIn() override {
        if (!_signedIn) _statuses.Push(Status::SigningIn);
        _signedIn = true;
        _statuses.Push(Status::SignedIn);
    }

    void SignOut() override {
        _signedIn = false;
        _statuses.Push(Status::NotAvailable);
    }

    std::optional<Status> PollStatus() override { return _statuses.Poll(); }
    void ShowAchievements() override { _pages.Push(Page::Achievements); }
    void ShowLeaderboards() override { _pages.Push(Page::Leaderboards); }

    /// A screen that is to be shown.
    std::optional<Page> PollPage() { return _pages.Poll(); }

private:
    EventQueue<Status> _statuses;
    EventQueue<Page> _pages;
    bool _signedIn = false;
};

} // namespace Vorsa
