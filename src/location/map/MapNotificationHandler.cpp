/*
 * Decides when the map button gets its pointer, and remembers the answer in saved data. Money
 * updates and lock changes both end in SetShown, the one place that changes the pointer, the flag
 * and the saved value together. Once a lock has raised the pointer, money updates are ignored. A
 * demand for a new scene takes the pointer down.
 */
#include "location/map/MapNotificationHandler.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneService.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/TutorialUiPointer.h"

#include <algorithm>

namespace Vorsa {

namespace {

constexpr char LastViewState[] = "LastViewState";

} // namespace

void MapNotificationHandler::OnStart() {
    // Brings back the pointer of the last visit; CheckMoney then corrects it at once, so a saved
    // pointer stays only if some location can be bought now.
    SetShown(Context::DataHelper().GetLong(LastViewState) > 0);
    CheckMoney();
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &MapNotificationHandler::CheckMoney);
    LockUtils::GameExtensionStateChange().Add(this, &MapNotificationHandler::OnLockChanged);
    Context::SceneLoader().NewSceneDemanded.Add(this, [this] {
        // Deliveries go on during the journey, and must not raise the pointer again.
        Messenger::RemoveListeners(this);
        SetShown(false);
    });
}

void MapNotificationHandler::CheckMoney() {
    if (_viewShowedByMiniGame) return;
    const double money = PlayerState::GetMoneyCount();
    SetShown(std::ranges::any_of(_locationDataContainer->GetAll(), [money](const LocationData* location) {
        // The location the player stands in does not count. For the others the exact price is
        // enough: 300 in hand covers a price of 300.
        return location->Type != Context::SceneService().CurrentScene() &&
               !LocationUtils::GetLocation(*location)->Purchased && location->LocationPrice <= money;
    }));
}

void MapNotificationHandler::OnLockChanged(LockType lock) {
    if (_viewShowed || std::ranges::find(_mapLockTypes, lock) == _mapLockTypes.end() || !LockUtils::IsAvailable(lock))
        return;
    _viewShowedByMiniGame = true;
    SetShown(true);
}

void MapNotificationHandler::SetShown(bool shown) {
    // Money updates come here even if the answer is the same; stopping them avoids needless saves
    // and setting the pointer up again.
    if (shown == _viewShowed) return;
    _viewShowed = shown;
    Context::DataHelper().SetLong(LastViewState, shown ? 1 : 0);
    if (shown)
        _tutorialUiPointer->SetupPointer();
    else
        _tutorialUiPointer->RemovePointer();
}

} // namespace Vorsa
