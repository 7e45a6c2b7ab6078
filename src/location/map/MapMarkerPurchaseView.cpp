/*
 * Handles the sale of one location on the map. Ownership is read once at the start, and from then
 * on money updates only switch the marker between locked and affordable. A tap on an unowned
 * marker leads to a dialog, and a yes there leads to Buy, which pays, marks the location as owned
 * and presses the LocationButton on the same node to travel at once.
 */
#include "location/map/MapMarkerPurchaseView.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "location/hud/NoMoneyDialog.h"
#include "location/map/LocationButton.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

constexpr float OwnedScale = 1.3F;

} // namespace

void MapMarkerPurchaseView::SetPurchased(bool purchased) {
    _purchased = purchased;
    _priceTag->SetActive(!purchased);
    // Scaled from the size stored in OnCreated, so repeated calls do not add up: a start of 1
    // gives 1.3 each time.
    if (purchased) GetNode().SetScale(_startScale * OwnedScale);
    ShowLocked(!purchased);
    GetNode().Require<LocationButton>().Interactable = purchased;
}

void MapMarkerPurchaseView::OnCreated() { _startScale = GetNode().Scale(); }

void MapMarkerPurchaseView::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, [this](const Bundle& bundle) {
        UpdateState(bundle.Get<double>(MessageKeys::MoneyUpdatedValue));
    });
}

void MapMarkerPurchaseView::OnDisabled() { Messenger::RemoveListeners(this); }

void MapMarkerPurchaseView::OnStart() {
    // This locks an unowned marker whatever the balance; the UpdateState call after it lifts the
    // lock if the money suffices, so the order matters.
    SetPurchased(LocationUtils::GetLocation(_locationType)->Purchased);
    UpdateState(PlayerState::GetMoneyCount());
}

void MapMarkerPurchaseView::OnPointerClick(const Pointer&) {
    // Once the location is owned, a tap is the business of the LocationButton alone.
    if (_purchased || PerRun<Scenes>().IsLoading()) return;
    const double price = Data().LocationPrice;
    const TextArguments priceText{LargeNumber::ToString(price)};
    auto& dialogs = VorsaDialogsContainer::Current();
    if (PlayerState::GetMoneyCount() < price)
        dialogs.ShowOneButtonDialog("", {}, "Map_location_no_money_for_location_message", priceText);
    else
        dialogs.ShowTwoButtonsDialog("", {}, "Map_location_buy_location_message", priceText, [this] { Buy(); }, {});
}

const LocationData& MapMarkerPurchaseView::Data() const { return _locationDataContainer->Get(_locationType); }

void MapMarkerPurchaseView::UpdateState(double money) {
    const double price = Data().LocationPrice;
    // A location priced at zero or less keeps the look that SetPurchased gave it, and its price
    // text is not written.
    if (_purchased || price <= 0) return;
    // The exact price is enough: with 500 in hand and a price of 500 the marker is unlocked, in
    // line with the checks in OnPointerClick and Buy.
    ShowLocked(money < price);
    _priceText->SetText(LargeNumber::ToString(price));
}

void MapMarkerPurchaseView::ShowLocked(bool locked) {
    _padlock->SetActive(locked);
    for (Graphic* graphic : _landmark->GetAllInChildren<Graphic>()) graphic->grey = locked;
}

void MapMarkerPurchaseView::Buy() {
    const LocationData& location = Data();
    // The balance may have changed while the dialog was open, so the check in OnPointerClick is
    // not relied on here.
    if (PlayerState::GetMoneyCount() < location.LocationPrice) {
        NoMoneyDialog::OfferMoneyForVideo("Map no money");
        return;
    }
    LocationUtils::BuyLocation(location);
    PlayerState::AppendMoneyCount(-location.LocationPrice);
    Context::SoundPlayer().PlaySound("buy", MasterMixerGroup::SFXCONST, 0.25F);
    SetPurchased(true);
    // Must follow SetPurchased, which makes the button interactable; before it, the press would
    // raise OnClick but start no journey.
    GetNode().Require<LocationButton>().Press();
}

} // namespace Vorsa
