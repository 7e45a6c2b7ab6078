/*
 * Handles hiring, assigning, unassigning and selling managers for one workplace. A click leads to
 * the hire dialog or the list, and their callbacks come back here to change the wallet, the
 * records and the workers. A change of manager goes through three steps: SaveManager writes the id
 * to the record, SetManager updates the view and the workers, and AnnounceManager tells listeners.
 * The list dialog is remembered while it is open, so that it can be refreshed after a deal.
 */
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/ManagersViewSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Random.h"
#include "location/managers/HireManagerDialog.h"
#include "location/managers/ManagersListDialog.h"
#include "location/managers/SellManagerDialog.h"
#include "location/workplaces/WorkplaceController.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {
namespace {

// A manager priced at 200 sells for 100.
constexpr double ResaleShare = 0.5;

// The casts rely on the looks being numbered without gaps from the first to the last.
ManagerViewType RandomLook() {
    return static_cast<ManagerViewType>(
        Random::Range(static_cast<int>(ManagerViewType::Manger1), static_cast<int>(ManagerViewType::Manger10) + 1));
}

} // namespace

void WorkplaceController::OnManagerClicked(const ManagerPtr& manager) {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    // Hiring is offered at once only when the post is empty and no free manager, default or
    // special, could fill it; otherwise the list has something to show.
    if (!manager && store.GetFreeDefaultManagers(_location->Type).empty() && store.GetFreeSpecialManagers().empty())
        ShowHireNewManagerDialog();
    else
        ShowManagersListDialog();
}

void WorkplaceController::ShowManagersListDialog() {
    // One list at a time: the callback given below clears the reference on closing, which lets the
    // next call open a new one.
    if (_managersListDialog) return;
    _managersListDialog = &_dialogsContainer->ShowManagersListDialog(
        *_locationData, _location, _workplace, *this, [this](Dialog&) { _managersListDialog = nullptr; });
}

HireManagerDialog& WorkplaceController::ShowHireNewManagerDialog() {
    // Look, name and history are drawn once here and given to the dialog, so the player sees a
    // particular candidate before paying.
    const ManagerViewType look = RandomLook();
    const std::string nameKey = ManagersViewSetup::GetRandomNameKey();
    const std::string historyKey = ManagersViewSetup::GetRandomHistoryKey();
    return _dialogsContainer->ShowHireManagerDialog(*_locationData->ManagerViewSetup, look, nameKey, historyKey,
                                                    GameBalance::GetNextManagerPrice(*_locationData, *_location),
                                                    std::bind_front(&WorkplaceController::HireNewManager, this));
}

void WorkplaceController::HireNewManager(HireManagerDialog& dialog, ManagerViewType viewType,
                                         const std::string& nameKey, const std::string& historyKey, double price) {
    // The wallet is checked when the deal is made, not when the dialog opens, since the balance
    // may change in between. A balance equal to the price is enough.
    if (PlayerState::GetMoneyCount() < price) return ShowNoMoneyDialog();

    Context::SoundPlayer().PlaySound("buy", MasterMixerGroup::SFXCONST, 0.4f);
    PlayerState::AppendMoneyCount(-price);
    const ManagerPtr hired = GameBalance::BuyManager(_location, viewType, nameKey, historyKey, false);
    Messenger::Broadcast(TutorialMessageKeys::HelperActivationBully);
    Messenger::Broadcast(TutorialMessageKeys::HelperActivatioLift);
    Messenger::Broadcast(TutorialMessageKeys::HelperActivationRobberySnoop);
    // The new manager takes the post only if it is empty; a manager already working here is not
    // displaced.
    if (!_manager) {
        SaveManager(hired);
        SetManager(hired, false);
        AnnounceManager();
    }

    dialog.Hide();
    if (_managersListDialog)
        _managersListDialog->UpdateData();
    else
        ShowManagersListDialog();
}

void WorkplaceController::OnHireNewManagerClicked(ManagersListDialog&, Workplace&) { ShowHireNewManagerDialog(); }

// The argument only tells whether there is someone to remove; what is cleared is this workplace's
// own post. The one-argument SetManager reaches all workers at once, without the staggered start.
void WorkplaceController::OnUnassignManagerClicked(ManagersListDialog& dialog, Workplace&, ManagerPtr manager) {
    if (manager) {
        SaveManager(nullptr);
        SetManager(nullptr);
        AnnounceManager();
    }
    dialog.UpdateData();
}

void WorkplaceController::OnAssignManagerClicked(ManagersListDialog& dialog, Workplace&, ManagerPtr manager) {
    // Saving must come before the move, which leaves the local pointer empty. The announcement
    // comes after SetManager because it sends the _manager field.
    SaveManager(manager);
    SetManager(std::move(manager), false);
    AnnounceManager();
    dialog.UpdateData();
}

// Nothing is sold yet: the dialog calls SellManager with the price worked out here. The manager
// must not be null, as his home location supplies the dialog's view setup.
void WorkplaceController::OnSellManagerClicked(ManagersListDialog& dialog, Workplace&, ManagerPtr manager) {
    const LocationData& home = VorsaContext::SettingsHolder().LocationDataContainer->Get(manager->LocationType);
    _dialogsContainer->ShowSellManagerDialog(*home.ManagerViewSetup, manager,
                                             GameBalance::GetManagerPrice(*_locationData, *manager) * ResaleShare,
                                             std::bind_front(&WorkplaceController::SellManager, this));
    dialog.UpdateData();
}

void WorkplaceController::SellManager(SellManagerDialog& dialog, const ManagerPtr& manager, double price) {
    if (!manager) return;
    // The post is vacated before the record is deleted, so the saved workplace does not keep the
    // id of a deleted manager.
    if (manager == _manager) {
        SaveManager(nullptr);
        SetManager(nullptr);
    }
    PlayerState::AppendMoneyCount(price);
    VorsaContext::DataHelper().Delete(manager);
    dialog.Hide();
    if (_managersListDialog) _managersListDialog->UpdateData();
}

void WorkplaceController::SaveManager(const ManagerPtr& manager) const {
    // An id of 0 stands for no manager.
    _workplace->ManagerId = manager ? manager->Id : 0;
    VorsaContext::DataHelper().Set(_workplace);
}

void WorkplaceController::AnnounceManager() const {
    Messenger::Broadcast(
        MessageKeys::ManagerChanged,
        Bundle().Set(MessageKeys::ManagerValue, _manager).Set(MessageKeys::WorkplaceValue, _workplace));
}

} // namespace Vorsa
