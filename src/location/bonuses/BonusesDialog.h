#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/ListView.h"

#include <memory>

namespace Vorsa {

class ActiveBonusesMultiplier;
class BonusesController;
struct Bonus;
struct BonusesSetup;

/// The inventory of bonuses, the strongest first, and those that run in this location.
class BonusesDialog : public Dialog, public ListView::IListAdapter {
public:
    /// Equal bonuses; the first stands for them all.
    struct BonusGroup {
        std::shared_ptr<Bonus> bonus;
        int64_t count = 1;
    };

    void Setup(BonusesController& bonusesController);
    /// It never stays open over the settings dialog.
    void Show(Node& parentTransform) override;

private:
    void OnStart() override;
    void OnDisabled() override;

    int GetItemsCount(const ListView& listView) const override { return static_cast<int>(GroupsOf(listView).size()); }
    void SetupView(int i, Node& itemObject, const ListView& listView) override;
    const std::vector<BonusGroup>& GroupsOf(const ListView& listView) const;

    void UpdateBonusesView();
    void LoadBonuses();
    void LoadActiveBonuses();
    void UpdateCount();
    void FitStash();
    void OnBonusClicked(const std::shared_ptr<Bonus>& bonus);

    Config<BonusesSetup> _bonusesSetup;
    Ref<ListView> _inventoryBonusesListView;
    Ref<ListView> _activeBonusesListView;
    /// Shown in place of each list while it is empty.
    Ref<Node> _emptyView;
    Ref<Node> _noneActiveView;
    Ref<ActiveBonusesMultiplier> _activeBonusesMultiplier;
    /// Holds the inventory's list, and is as high as the list with its margin, within `_stashHeights` (the least and
    /// the most, in pixels). The window grows and shrinks with it.
    Ref<Node> _stashWell;
    Ref<Node> _window;
    glm::vec2 _stashHeights{0, 0};

    Ref<BonusesController> _bonusesController;
    std::vector<BonusGroup> _groupedBonuses;
    std::vector<BonusGroup> _activeGroupedBonuses;
    BOOST_DESCRIBE_CLASS(BonusesDialog, (Dialog), (), (),
                         (_bonusesSetup, _inventoryBonusesListView, _activeBonusesListView, _emptyView, _noneActiveView,
                          _activeBonusesMultiplier, _stashWell, _window, _stashHeights))
};

} // namespace Vorsa
