/*
 * Fills the rows of the managers list and reports their presses. The buttons are bound once, at
 * creation, and read the manager and the handler from the fields when pressed, so Setup can refill
 * a row without binding again.
 */
#include "location/managers/ManagerListItemViews.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/ui/Button.h"
#include "location/managers/ManagerCard.h"

namespace Vorsa {

namespace {

/// A manager looks as in the location that hired them, wherever they work.
void Fill(ManagerCard& card, const LocationDataContainer& container, const Manager& manager) {
    card.Show(*container.Get(manager.LocationType).ManagerViewSetup, manager);
}

/// Takes copies, because the handler refills the very item that they came from.
void Report(ManagerHandler handler, std::shared_ptr<Manager> manager) {
    // An empty handler makes the press do nothing, which is how the sale of a special manager is
    // blocked.
    if (handler) handler(std::move(manager));
}

} // namespace

void AssignedManagerListItemView::OnCreated() {
    _unassignButton->Clicked.Add(this, [this] { Report(_onUnassignClicked, _manager); });
}

void AssignedManagerListItemView::Setup(const LocationDataContainer& container, std::shared_ptr<Manager> manager,
                                        ManagerHandler onUnassignClicked) {
    _manager = std::move(manager);
    _onUnassignClicked = std::move(onUnassignClicked);
    // Just one of the two views is active: the card for a manager, the vacant view for null.
    _viewParent->GetNode().SetActive(_manager != nullptr);
    _vacantView->SetActive(!_manager);
    if (_manager) Fill(*_viewParent, container, *_manager);
}

void UnassignedManagerListItemView::OnCreated() {
    _assignButton->Clicked.Add(this, [this] {
        Context::SoundPlayer().PlaySound("manager", MasterMixerGroup::SFXCONST, 0.4f);
        Report(_onAssignClicked, _manager);
    });
    if (_sellButton) _sellButton->Clicked.Add(this, [this] { Report(_onSellClicked, _manager); });
}

void UnassignedManagerListItemView::Setup(const LocationDataContainer& container, std::shared_ptr<Manager> manager,
                                          ManagerHandler onAssignClicked, ManagerHandler onSellClicked) {
    _manager = std::move(manager);
    _onAssignClicked = std::move(onAssignClicked);
    // Reads the field, since the parameter was emptied by the move above. The manager must not be
    // null here, unlike in the head of the list.
    _onSellClicked = _manager->IsSpecial ? nullptr : std::move(onSellClicked);
    Fill(GetNode().Require<ManagerCard>(), container, *_manager);
}

} // namespace Vorsa
