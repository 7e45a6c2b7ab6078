#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Config.h"
#include "progression/chests/ChestLoot.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Button;
class OpenChestView;
struct ChestsSetup;

/// Opens one chest. Everything in it is stored before the dialog is even shown, so closing it early loses nothing.
class OpenChestDialog : public Dialog {
public:
    /// The player must have such a chest.
    void OpenChest(ChestType chestType);
    void Hide() override;

private:
    void OnStart() override;
    void ChooseView(ChestType chestType);
    void LayOutLoot() const;
    void OnAllMovesCompleted() const;

    Ref<Button> _skipButton;
    Ref<Button> _takeButton;
    std::vector<Ref<OpenChestView>> _chestViews;
    Config<ChestsSetup> _chestsSetup;
    Config<BonusesSetup> _bonusesSetup;

    Ref<OpenChestView> _activeView;
    ChestLoot _loot;

    BOOST_DESCRIBE_CLASS(OpenChestDialog, (Dialog), (), (),
                         (_skipButton, _takeButton, _chestViews, _chestsSetup, _bonusesSetup))
};

} // namespace Vorsa
