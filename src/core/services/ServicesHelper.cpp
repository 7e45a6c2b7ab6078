/*
 * Turns what the platform's game services report into events and dialogs for the rest of the game.
 * A request such as signing in yields nothing at the call; its outcome is picked up by the
 * per-frame poll, which updates the cached flag, raises the event and then runs the waiting
 * action. The pages to show arrive through a second queue.
 */
#include "core/services/ServicesHelper.h"

#include "engine/scene/Find.h"
#include "platform/Platform.h"
#include "platform/services/LocalGameServices.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

GameServices& Service() { return Platform::Current().GameServices(); }

void ShowPage(LocalGameServices::Page page) {
    auto* dialogs = Find<VorsaDialogsContainer>();
    if (dialogs && page == LocalGameServices::Page::Achievements)
        dialogs->ShowAchievementsDialog();
    else if (dialogs)
        dialogs->ShowLeaderboardsDialog();
}

} // namespace

void ServicesHelper::Authenticate(std::function<void()> completed) {
    _completed = std::move(completed);
    Service().SignIn();
}

void ServicesHelper::Logout() { Service().SignOut(); }

void ServicesHelper::ShowAchievements() {
    if (_authenticated) Service().ShowAchievements();
}

void ServicesHelper::ShowLeaderboards() {
    if (_authenticated) Service().ShowLeaderboards();
}

void ServicesHelper::OnStart() {
    _authenticated = Service().IsSignedIn();
    Authenticate();
}

void ServicesHelper::OnFrame() {
    while (const auto status = Service().PollStatus()) {
        _authenticated = status == GameServices::Status::SignedIn;
        OnAuthStatusChanged(_authenticated);
        // The member is emptied before the call, so the action may itself call `Authenticate` with
        // a new one. A status other than signed in leaves it waiting.
        if (_authenticated && _completed) std::exchange(_completed, nullptr)();
    }
    while (const auto page = Platform::Current().GameServices().PollPage()) ShowPage(*page);
}

} // namespace Vorsa
