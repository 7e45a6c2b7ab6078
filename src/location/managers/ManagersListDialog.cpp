/*
 * Lists the free managers for one workplace, shows the one in charge and passes the player's
 * choices to the callback. UpdateData reads the managers and the price anew and refreshes the
 * whole dialog, whereas a money message only recolours the price. The dialog is itself the list's
 * adapter, and SetupView fills the rows.
 */
#include "location/managers/ManagersListDialog.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/hud/PriceColor.h"
#include "location/managers/ManagerListItemViews.h"
#include "ui/lists/OptimizedTypedListView.h"

namespace Vorsa {

namespace {

const LocationDataContainer& Locations() { return *VorsaContext::SettingsHolder().LocationDataContainer; }

} // namespace

void ManagersListDialog::OnCreated() {
    _defaultHirePriceColor = _hireManagerPrice->color;
    // The callback and the workplace are looked up at the press, so one binding serves however
    // often Setup is called.
    _hireManagerButton->Clicked.Add(this, [this] { _callback->OnHireNewManagerClicked(*this, *_workplace); });
}

void ManagersListDialog::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, &ManagersListDialog::UpdateHireButton);
}

void ManagersListDialog::OnDisabled() { Messenger::RemoveListeners(this); }

ManagersListDialog& ManagersListDialog::Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                                              std::shared_ptr<Workplace> workplace) {
    _locationData = &locationData;
    _location = std::move(location);
    _workplace = std::move(workplace);
    // The adapter comes first, because UpdateData tells the list that its items have changed.
    _listView->SetAdapter(this);
    UpdateData();
    return *this;
}

ManagersListDialog& ManagersListDialog::SetCallback(ICallback& callback) {
    _callback = &callback;
    return *this;
}

void ManagersListDialog::UpdateData() {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    // Special managers come first, then the default ones of this workplace's location. Rows follow
    // this order: with two special managers, position 2 is the first default one.
    _unassignedManagers = data.GetFreeSpecialManagers();
    for (auto& manager : data.GetFreeDefaultManagers(_workplace->LocationType))
        _unassignedManagers.push_back(std::move(manager));

    _assignedManagerView->Setup(Locations(), data.GetManager(*_workplace), [this](auto manager) {
        _callback->OnUnassignManagerClicked(*this, *_workplace, std::move(manager));
    });
    // Called only after the vector is rebuilt, since positions in the list are indexes into it.
    _listView->OnItemsChanged();
    _emptyView->SetActive(_unassignedManagers.empty());
    UpdateHirePrice();
}

void ManagersListDialog::UpdateHirePrice() {
    // Stored so that a money message can compare without working the price out again.
    _managerPrice = GameBalance::GetNextManagerPrice(*_locationData, *_location);
    _hireManagerPrice->SetText("$" + LargeNumber::ToString(_managerPrice));
    UpdateHireButton();
}

void ManagersListDialog::UpdateHireButton() {
    // Only the colour changes; the button stays as it is, and the callback decides what a press
    // does when money is short.
    ColorPrice(*_hireManagerPrice, PlayerState::GetMoneyCount() >= _managerPrice, _defaultHirePriceColor);
}

void ManagersListDialog::SetupView(int position, int /*type*/, Node& itemObject) {
    itemObject.Require<UnassignedManagerListItemView>().Setup(
        Locations(), _unassignedManagers.at(static_cast<size_t>(position)),
        [this](auto manager) { _callback->OnAssignManagerClicked(*this, *_workplace, std::move(manager)); },
        [this](auto manager) { _callback->OnSellManagerClicked(*this, *_workplace, std::move(manager)); });
}

} // namespace Vorsa
