/*
 * Animates loot out of a chest. Each show method puts an item on a tweened path from the anchor to
 * its slot and fills in its look; `_movesCount` falls with every landing, and the last one calls
 * the completion handler. `Skip` hurries the paths to their ends, and `MoveItems` hands the nodes
 * over to flights towards their targets.
 */
#include "progression/chests/OpenChestView.h"

#include "core/text/LargeNumber.h"
#include "economy/records/Bonus.h"
#include "economy/records/Manager.h"
#include "engine/figure/Animator.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/chests/ChestItemViews.h"
#include "progression/prizes/RewardEffects.h"

#include <ranges>

namespace Vorsa {
namespace {

constexpr float StartScale = 0.1f;
constexpr int TossHeight = 300;
constexpr int TossSpread = 100;

void ShowAmount(const Node& item, double amount) {
    item.GetInChildren<Label>()->SetText("X" + LargeNumber::ToString(amount));
}

} // namespace

void OpenChestView::OnStart() {
    _animator->Signalled.Add(this, [](std::string_view sound) { RewardEffects::PlaySound(sound); });
}

void OpenChestView::ShowMoneyMove(double amount, size_t slot) {
    ShowAmount(ShowMove(_moneyTemplate, RewardTarget::Money, slot), amount);
}

void OpenChestView::ShowDiamondsMove(int64_t count, size_t slot) {
    ShowAmount(ShowMove(_diamondsTemplate, RewardTarget::Diamonds, slot), static_cast<double>(count));
}

void OpenChestView::ShowBonusMove(const Bonus& bonus, size_t slot) {
    ShowMove(_bonusTemplate, RewardTarget::Bonuses, slot).Require<BonusUiView>().Setup(bonus);
}

void OpenChestView::ShowBonusSetMove(const BonusSetData& set, size_t slot) {
    ShowMove(_bonusSetTemplate, RewardTarget::Bonuses, slot).Require<ChestBonusSetView>().Setup(set);
}

void OpenChestView::ShowManagerMove(const Manager& manager, size_t slot) {
    ShowMove(_managerTemplate, RewardTarget::Chests, slot).Require<ManagerSetItem>().Setup(manager);
}

Node& OpenChestView::ShowMove(const Template& look, std::string_view target, size_t slot) {
    // Looked up first, so an index beyond the slots throws before a node is created.
    const ChestViewSlot& place = *_slots.at(slot);
    Node& item = look.Instantiate(&GetNode());
    item.SetAt(_startAnchor->At());
    // Unseen until its own toss begins.
    item.SetScale(0);

    const float tossSeconds = Random::Range(0.4f, 0.8f);
    const int sideways = Random::Range(-TossSpread, TossSpread);
    // The toss goes up to 100 to either side and roughly 200 to 400 along y.
    const glm::vec2 toss(sideways, TossHeight + Random::Range(-TossSpread, TossSpread));
    // Later slots start later: with 1 second of opening and an interval of 0.2, slot 3 waits 1.6
    // seconds. The toss and the growth share `tossSeconds` and run together, then the item glides
    // to its slot.
    const Tween move =
        Tweens::Sequence(item)
            .AppendInterval(_openSeconds + _itemInterval * static_cast<float>(slot))
            .Append(Tweens::AnchoredMove(item, item.At() + toss, tossSeconds).SetEase(Ease::OutSine))
            .Join(Tweens::Number(item, StartScale, place.SlotScale, tossSeconds,
                                 [&item](float scale) { item.SetScale(scale); }))
            .Append(
                Tweens::AnchoredMove(item, place.GetNode().At(), Random::Range(0.8f, 1.2f)).SetEase(Ease::InOutSine))
            .OnComplete([this, &item] { OnMoveCompleted(item); });
    _items.push_back({&item, target, move});
    ++_movesCount;
    return item;
}

void OpenChestView::OnMoveCompleted(Node& item) {
    _landingEffect.Instantiate(&GetNode()).SetAt(item.At());
    Tweens::Punch(item, 0.15f, 0.35f);
    RewardEffects::PlaySound("card_flip");
    // With three items out, the handler runs on the third landing.
    if (--_movesCount == 0 && _onAllMovesCompleted) _onAllMovesCompleted(_chestType);
}

// The animation jumps only if it is still short of `_openSeconds`, so a late skip does not rewind
// it. `_items` is kept for `MoveItems`.
void OpenChestView::Skip() {
    if (_animator->ClipTime() < _openSeconds) _animator->Seek(_openSeconds);
    for (const Item& item : _items | std::views::reverse) item.move.Complete();
}

void OpenChestView::MoveItems() {
    Node* dialogs = RewardEffects::FlightLayer(GetNode());
    Node* canvas = FindWithTag("MainCanvas");
    // Taking the list out leaves `_items` empty, so each node is sent off once.
    for (const Item& item : std::exchange(_items, {})) {
        // The path to the slot must stop here, or it would pull at the node during its flight.
        item.move.Kill();
        Tweens::Complete(*item.node);
        // With the dialogs' drawing order, or they would fly beneath the list of chests.
        item.node->order = dialogs->order;
        item.node->SetParent(canvas ? canvas : dialogs, true);
        RewardEffects::Fly(*item.node, {.target = item.target, .startScale = 1});
    }
}

} // namespace Vorsa
