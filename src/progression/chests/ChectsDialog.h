/*
 * Joins the chest rows and the purchase offers in one dialog, whose private callbacks pass clicks
 * and count changes between them.
 */
#pragma once

#include "economy/prizes/ChestType.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class ChestListItemView;
class CollectionChestView;
class DialogsContainer;

/// Lists the player's chests, with offers of the laboratory below them.
class ChectsDialog : public Dialog {
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    Routine KeepRowsFresh();
    void UpdateRows() const;
    void OnOpenClicked(ChestType type) const;
    void OnActiveDialogsCountChanged(int count);
    void OnBuyClicked(bool forVideo);

    std::vector<Ref<ChestListItemView>> _chestViews;
    std::vector<Ref<CollectionChestView>> _offers;
    // Looked up on each enabling and null if none is found; unlike the two lists, it is not a
    // described member.
    Ref<DialogsContainer> _dialogs;

    BOOST_DESCRIBE_CLASS(ChectsDialog, (Dialog), (), (), (_chestViews, _offers))
};

} // namespace Vorsa
