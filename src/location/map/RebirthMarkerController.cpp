/*
 * Shows the rebirth marker only to a player who owns the required location, and puts two questions
 * before the rebirth.
 */
#include "location/map/RebirthMarkerController.h"

#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

// No rebirths ask for the Bank, one for the Village, two or more for the Desert.
LocationType RequiredLocation() {
    const double rebirths = GameBalance::GetRebirthCount();
    if (rebirths == 0) return LocationType::Bank;
    return rebirths == 1 ? LocationType::Village : LocationType::Desert;
}

void Ask(const char* messageKey, std::function<void()> onYes) {
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("", {}, messageKey, {"x2"}, std::move(onYes), {});
}

} // namespace

void RebirthMarkerController::OnStart() {
    _button->Clicked.Add(this, OpenRebirthDialog);
    GetNode().SetActive(LocationUtils::GetLocation(RequiredLocation())->Purchased);
}

void RebirthMarkerController::OpenRebirthDialog() {
    // The second question hangs on the yes of the first, so a no to either leaves the game as it
    // is.
    if (!PerRun<Scenes>().IsLoading())
        Ask("Map_rebirth_title", [] { Ask("Map_rebirth_qualification_title", GameBalance::RebirthGame); });
}

} // namespace Vorsa
