/*
 * Runs one opening: picks the view for the chest type, checks that the loot will fit, grants it
 * and lays it out item by item. The skip button is up until the view reports its last landing,
 * then the take button replaces it. Hiding updates the wallet's counters and sends the items off.
 */
#include "progression/chests/OpenChestDialog.h"

#include "core/services/AchievementsUtils.h"
#include "economy/VorsaContext.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestsSetup.h"
#include "progression/chests/OpenChestView.h"
#include "progression/prizes/RewardEffects.h"
#include "ui/dialogs/Dialog.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Vorsa {

void OpenChestDialog::OpenChest(ChestType chestType) {
    ChooseView(chestType);
    const Chest& chest = _chestsSetup->Get(chestType);
    // Checked before anything is granted: each item needs a slot of its own.
    if (std::cmp_greater(chest.LaidOutCount(), _activeView->SlotsCount()))
        chest.FailOnCount(fmt::format("is {}, more than the {} slots of the chest's view", chest.LaidOutCount(),
                                      _activeView->SlotsCount()));
    AchievementsUtils::OnChestOpen();
    // The buttons are set before the layout, because an empty chest finishes inside `LayOutLoot`
    // and swaps them at once.
    _skipButton->GetNode().SetActive(true);
    _takeButton->GetNode().SetActive(false);
    _loot = ChestLoot::Open(chest, *_bonusesSetup, *VorsaContext::SettingsHolder().LocationDataContainer);
    LayOutLoot();
}

void OpenChestDialog::ChooseView(ChestType chestType) {
    _activeView = nullptr;
    for (const auto& view : _chestViews) {
        view->GetNode().SetActive(view->Type() == chestType);
        if (view->Type() == chestType) _activeView = view;
    }
    if (!_activeView) throw std::out_of_range("chestType");
    _activeView->SetMovesCompletedHandler([this](ChestType) { OnAllMovesCompleted(); });
}

// Slots run on through the lists: 2 money items take 0 and 1, a diamonds item takes 2 and a
// manager 3.
void OpenChestDialog::LayOutLoot() const {
    size_t slot = 0;
    for (const double amount : _loot.money) _activeView->ShowMoneyMove(amount, slot++);
    for (const int64_t count : _loot.diamonds) _activeView->ShowDiamondsMove(count, slot++);
    for (const auto& bonus : _loot.bonuses) _activeView->ShowBonusMove(*bonus, slot++);
    for (const BonusSetData* set : _loot.bonusSets) _activeView->ShowBonusSetMove(*set, slot++);
    for (const auto& manager : _loot.managers) _activeView->ShowManagerMove(*manager, slot++);
    // With no item there is no landing to report, and the take button would stay hidden.
    if (slot == 0) OnAllMovesCompleted();
}

void OpenChestDialog::OnStart() {
    Dialog::OnStart();
    // Reads `_activeView` at the click, so one handler serves whichever view was chosen last.
    _skipButton->Clicked.Add(this, [this] { _activeView->Skip(); });
    _takeButton->Clicked.Add(this, [this] { Hide(); });
}

void OpenChestDialog::OnAllMovesCompleted() const {
    _skipButton->GetNode().SetActive(false);
    _takeButton->GetNode().SetActive(true);
}

void OpenChestDialog::Hide() {
    // Keeps a repeated call from broadcasting the same loot to the counters twice.
    if (!Visible()) return;
    _loot.ShowInWallet();
    RewardEffects::PlayTakeSound();
    _activeView->MoveItems();
    Dialog::Hide();
}

} // namespace Vorsa
