#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vorsa {

class Animator;
class ChestViewSlot;
struct Bonus;
struct BonusSetData;
struct Manager;

/// One kind of chest bursting open: its items fly out into slots, and from there to the interface.
/// The events of its animator's clip are the sounds to play; at "chest_burst" the lid is open.
class OpenChestView : public Component {
public:
    ChestType Type() const { return _chestType; }
    size_t SlotsCount() const { return _slots.size(); }

    void ShowMoneyMove(double amount, size_t slot);
    void ShowDiamondsMove(int64_t count, size_t slot);
    void ShowBonusMove(const Bonus& bonus, size_t slot);
    void ShowBonusSetMove(const BonusSetData& set, size_t slot);
    void ShowManagerMove(const Manager& manager, size_t slot);

    /// Runs when the last item has reached its slot.
    void SetMovesCompletedHandler(std::function<void(ChestType)> handler) { _onAllMovesCompleted = std::move(handler); }
    /// Puts every item into its slot at once.
    void Skip();
    /// Hands the items to the main canvas, where they fly to their targets.
    void MoveItems();

private:
    struct Item {
        Ref<Node> node;
        std::string_view target;
        Tween move;
    };

    void OnStart() override;
    Node& ShowMove(const Template& look, std::string_view target, size_t slot);
    void OnMoveCompleted(Node& item);

    ChestType _chestType = ChestType::NONE;
    Ref<Node> _startAnchor;
    std::vector<Ref<ChestViewSlot>> _slots;
    Template _moneyTemplate;
    Template _diamondsTemplate;
    Template _bonusTemplate;
    Template _bonusSetTemplate;
    Template _managerTemplate;
    Template _landingEffect;
    Ref<Animator> _animator;
    /// When the first item leaves the chest, and how long after it each next one.
    float _openSeconds = 0;
    float _itemInterval = 0;

    std::vector<Item> _items;
    int _movesCount = 0;
    std::function<void(ChestType)> _onAllMovesCompleted;

    BOOST_DESCRIBE_CLASS(OpenChestView, (Component), (), (),
                         (_chestType, _startAnchor, _slots, _moneyTemplate, _diamondsTemplate, _bonusTemplate,
                          _bonusSetTemplate, _managerTemplate, _landingEffect, _animator, _openSeconds, _itemInterval))
};

} // namespace Vorsa
