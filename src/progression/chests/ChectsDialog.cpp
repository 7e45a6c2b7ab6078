/*
 * Keeps the chest rows and the laboratory offers in step with what the player owns. A routine
 * started in `OnStart` rereads the stock on a short timer, and a listener on the dialog count
 * refreshes rows and offers when one dialog is left. Row clicks go on to the opening dialog, while
 * offer clicks matter here only for a video, which blocks hiding for a moment.
 */
#include "progression/chests/ChectsDialog.h"

#include "core/messages/Messenger.h"
#include "economy/prizes/ChestUtils.h"
#include "engine/scene/Find.h"
#include "progression/chests/ChestListItemView.h"
#include "progression/chests/CollectionChestView.h"
#include "progression/prizes/RewardEffects.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {
namespace {

constexpr float RefreshSeconds = 0.1f;
/// Long enough for the video to cover the dialog.
constexpr float VideoStartSeconds = 1;

} // namespace

void ChectsDialog::OnEnabled() {
    _dialogs = Find<DialogsContainer>();
    if (_dialogs) _dialogs->AddCountChangeListener(this, [this](int count) { OnActiveDialogsCountChanged(count); });
    for (const auto& offer : _offers) offer->BuyClicked.Add(this, &ChectsDialog::OnBuyClicked);
}

// Mirrors `OnEnabled`: `this` is the key for both removals, so a listener added there needs its
// removal here.
void ChectsDialog::OnDisabled() {
    if (_dialogs) _dialogs->RemoveCountChangeListener(this);
    for (const auto& offer : _offers) offer->BuyClicked.Remove(this);
}

void ChectsDialog::OnStart() {
    Dialog::OnStart();
    for (const auto& row : _chestViews) row->SetCallbacks([this](ChestType type) { OnOpenClicked(type); });
    StartRoutine(KeepRowsFresh());
    Messenger::Broadcast(TutorialMessageKeys::TutorialChestDialogShowed);
}

Routine ChectsDialog::KeepRowsFresh() {
    while (true) {
        UpdateRows();
        co_await Seconds(RefreshSeconds);
    }
}

void ChectsDialog::UpdateRows() const {
    for (const auto& row : _chestViews) row->SetCount(ChestUtils::GetChestsCount(row->Type));
}

void ChectsDialog::OnOpenClicked(ChestType type) const {
    auto* dialogs = Find<VorsaDialogsContainer>();
    if (dialogs && dialogs->ShowOpenChestDialog(type)) RewardEffects::PlaySound("box_3");
}

// Closing a chest opened from here takes the count from 2 to 1, which passes the check; a rise to
// 2 is ignored.
void ChectsDialog::OnActiveDialogsCountChanged(int count) {
    if (count != 1) return;
    UpdateRows();
    // A chest may have held the diamonds that an offer was short of.
    for (const auto& offer : _offers) offer->UpdateChestView();
}

void ChectsDialog::OnBuyClicked(bool forVideo) {
    if (!forVideo) return;
    IsCanHide = false;
    Invoke(VideoStartSeconds, [this] { IsCanHide = true; });
}

} // namespace Vorsa
