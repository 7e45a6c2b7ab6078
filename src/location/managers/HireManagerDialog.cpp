/*
 * Fills the hiring dialog and keeps the colour of its price true to the player's money. Setup
 * stores the price, writes the card and binds the button; while the dialog is enabled, each
 * MoneyUpdated message compares the balance with the stored price again. A press only calls the
 * handler.
 */
#include "location/managers/HireManagerDialog.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneService.h"
#include "core/text/LargeNumber.h"
#include "economy/setup/ManagersViewSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/LocationController.h"
#include "location/hud/PriceColor.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "story/pointers/TutorialArrow.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocalizedText.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

/// Whether the tutorial still waits for one of the first three managers.
bool IsCrewIncomplete() {
    if (Context::SceneService().CurrentScene() != LocationType::City || Context::TutorialModule().IsComplete())
        return false;
    const LocationController& city = *LocationController::Instance();
    // FirstRobbery may be null, so it is tested before its manager is asked for; a missing robbery
    // counts as an incomplete crew.
    return !city.FirstRobbery() || !city.FirstRobbery()->GetManager() || !city.CollectingController().GetManager() ||
           !city.DeliveringController().GetManager();
}

} // namespace

// Saved before the first recolouring, or red could be taken for the normal colour.
void HireManagerDialog::OnCreated() { _startColor = _priceText->color; }

void HireManagerDialog::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &HireManagerDialog::UpdatePriceColor);
}

void HireManagerDialog::OnDisabled() { Messenger::RemoveListeners(this); }

HireManagerDialog& HireManagerDialog::Setup(const ManagersViewSetup& viewSetup, ManagerViewType viewType,
                                            const std::string& nameKey, const std::string& historyKey, double price,
                                            HireManagerHandler onHireClicked) {
    spdlog::debug("_nameKey {} ", nameKey);
    // Must precede UpdatePriceColor, which compares with this field and not with the argument.
    _price = price;
    _faceIcon->picture = viewSetup.GetViewProperties(viewType).FaceIcon;
    _nameText->SetText(nameKey);
    _historyText->SetText(historyKey);
    _priceText->SetText(LargeNumber::ToString(price));
    UpdatePriceColor();

    // A balance equal to the price is enough: at a price of 100, 100 brings the hand and 99 does
    // not.
    if (PlayerState::GetMoneyCount() >= price && IsCrewIncomplete())
        _hireButton->GetNode().GetInChildren<TutorialArrow>()->SetupClickHand();
    // Setup may run again on the same dialog; without this, one press would call the old handler
    // as well as the new.
    _hireButton->Clicked.Remove(this);
    _hireButton->Clicked.Add(
        this, [=, this, hire = std::move(onHireClicked)] { hire(*this, viewType, nameKey, historyKey, price); });
    return *this;
}

void HireManagerDialog::UpdatePriceColor() {
    ColorPrice(*_priceText, PlayerState::GetMoneyCount() >= _price, _startColor);
}

} // namespace Vorsa
