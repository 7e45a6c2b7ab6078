/*
 * Shows one prize at a time and, when it is collected, credits it and sends icons flying to their
 * targets. `Setup` keeps a copy of the prize, which both the grant and the views work from.
 * `CollectPrize` runs the grant steps in turn, and a step does nothing when the prize has none of
 * its kind. The grant and each flight count as moves, and the end of the last one runs the
 * callback.
 */
#include "progression/prizes/PrizesView.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/text/LargeNumber.h"
#include "economy/balance/GameBalance.h"
#include "economy/packs/PremPurchaseType.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/prizes/PrizeType.h"
#include "economy/records/Bonus.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/tween/Tweens.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/prizes/PremProductsInfo.h"
#include "progression/prizes/PrizeContentsView.h"
#include "progression/prizes/PrizeView.h"
#include "progression/prizes/RewardEffects.h"
#include "ui/localization/LocalizedText.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Vorsa {
namespace {

constexpr int MoneyIconsCount = 40;
/// The counters start to run when the icons arrive.
constexpr float CounterDelay = 1;
constexpr float PremRisePixels = 600;

ChestType ChestOfPack(PremPurchaseType pack) {
    switch (pack) {
    case PremPurchaseType::BRONZE_CHESTS_SMALL_SET: return ChestType::BRONZE;
    case PremPurchaseType::GOLD_CHESTS_SMALL_SET: return ChestType::GOLD;
    case PremPurchaseType::PLATINUM_CHESTS_SMALL_SET: return ChestType::PLATINUM;
    default: return ChestType::NONE;
    }
}

} // namespace

void PrizesView::Setup(const PrizeItem& prize, std::function<void()> onAllMovesCompleted) {
    Clear();
    _prize = prize;
    _onAllMovesCompleted = std::move(onAllMovesCompleted);
    GetNode().SetActive(true);

    switch (prize.GetType()) {
    case PrizeType::DIAMONDS:
        Show(*_diamondView);
        Describe(fmt::format("x{}", prize.DiamondsCount));
        break;
    case PrizeType::BONUS:
        Show(*_bonusView);
        Describe(fmt::format("x{}", prize.BonusesCount));
        break;
    case PrizeType::PREM:
        Show(*_premView);
        // `NameKey` is a localization key, so it goes to `SetText`; `Describe` is for finished
        // text.
        if (_descriptionText) _descriptionText->SetText(_productsInfo->Get(prize.PremPurchaseType).NameKey);
        break;
    case PrizeType::PACK: ShowPack(); break;
    default: throw std::out_of_range("An empty prize cannot be shown");
    }
    // Set last, so that a `Setup` that throws leaves nothing to collect: `Clear` has already set
    // the flag to true.
    _collected = false;
}

void PrizesView::Clear() {
    _collected = true;
    for (const auto& view : {_diamondView, _bonusView, _packView, _premView})
        if (view) view->GetNode().SetActive(false);
    if (_contentsView) _contentsView->Hide();
    Describe("");
}

void PrizesView::ShowPack() {
    // Diamonds with one bonus use the two single views together; 5 diamonds and 2 copies read "x5/
    // x2".
    if (_prize.BonusNumbers.size() == 1) {
        Show(*_diamondView);
        Show(*_bonusView);
        Describe(fmt::format("x{}/ x{}", _prize.DiamondsCount, _prize.BonusesCount));
    } else if (_prize.MoneyCountMinutes > 0) {
        Show(*_packView);
        Describe(LargeNumber::ToString(MoneyAmount()));
    } else {
        // When the prize brings its own image, the pack view shows that alone and the diamond view
        // stays hidden.
        if (_prize.DiamondsCount > 0 && _prize.Image.empty()) Show(*_diamondView);
        Show(*_packView);
        if (_contentsView) _contentsView->Show(_prize);
    }
}

void PrizesView::Show(PrizeView& view) {
    view.GetNode().SetActive(true);
    view.SetPrizeItem(_prize);
}

void PrizesView::Describe(std::string text) {
    if (_descriptionText) _descriptionText->SetExactText(std::move(text));
}

// The price is read at each call, so the sum follows it: a price of 200 and a `MoneyCountMinutes`
// of 10 give 2000.
double PrizesView::MoneyAmount() const {
    return GameBalance::GetDiamondPrice(*_locationDataContainer) * _prize.MoneyCountMinutes;
}

bool PrizesView::CollectPrize() {
    // The flag is tested and set in one step before anything is granted, so a second call finds it
    // true and grants nothing.
    if (std::exchange(_collected, true)) return false;

    // Counted as a move itself, so that a prize without any icon still comes to its end.
    const auto endGrant = BeginMove();
    GrantDiamonds();
    GrantMoney();
    GrantBonuses();
    GrantChests();
    PresentPremPack();
    RewardEffects::PlayTakeSound();
    // The icons fly on after this, because they hang in the flight layer and not under this node.
    GetNode().SetActive(false);
    // With 3 diamonds the count has gone up to 4, falls to 3 here and reaches 0 when the last icon
    // lands. Without any flight it reaches 0 here, and the callback runs before this method
    // returns.
    endGrant();
    return true;
}

void PrizesView::GrantDiamonds() {
    if (_prize.DiamondsCount <= 0) return;
    for (int64_t i = 0; i < _prize.DiamondsCount; ++i) LaunchIcon(_diamondIcon, RewardTarget::Diamonds);
    PlayerState::AppendDiamondsCount(_prize.DiamondsCount, HardCurrencyChangeValueType::TASKS,
                                     HardCurrencyChangeReason::tasks_prize, CounterDelay);
}

void PrizesView::GrantMoney() {
    if (_prize.MoneyCountMinutes <= 0) return;
    for (int i = 0; i < MoneyIconsCount; ++i) LaunchIcon(_moneyIcon, RewardTarget::Money);
    PlayerState::AppendMoneyCount(MoneyAmount(), CounterDelay);
}

void PrizesView::GrantBonuses() {
    for (const int number : _prize.BonusNumbers) {
        for (int64_t copy = 0; copy < _prize.BonusesCount; ++copy) {
            // Each copy is a record of its own: 2 numbers with a `BonusesCount` of 3 save 6
            // records and launch 6 icons. A number outside the catalogue throws.
            const auto bonus = std::make_shared<Bonus>(_bonusesSetup->BonusesData.at(static_cast<size_t>(number)));
            spdlog::info("MoveBonuses = {}", number);
            if (_prize.DurationDivider != 0) bonus->Duration /= _prize.DurationDivider;
            Context::DataHelper().Set(bonus);
            LaunchIcon(_bonusIcon, RewardTarget::Bonuses).Require<BonusUiViewSmall>().Setup(*bonus);
        }
    }
}

void PrizesView::GrantChests() {
    for (const ChestType type : AllChestTypes) {
        const int count = _prize.ChestsCount(type);
        for (int i = 0; i < count; ++i) LaunchChest(type);
        if (count > 0) ChestUtils::AddChests(type, count);
    }
}

void PrizesView::PresentPremPack() {
    if (_prize.PremPurchaseType == PremPurchaseType::NONE) return;
    if (const ChestType chest = ChestOfPack(_prize.PremPurchaseType); chest != ChestType::NONE)
        return LaunchChest(chest);

    Node& picture = _premView->GetNode();
    // Takes the picture out of this node, which `CollectPrize` hides before the flight is over.
    picture.SetParent(RewardEffects::FlightLayer(GetNode()), true);
    // Both steps are shares of this first scale, so the picture ends at 0.2 of it, not at 0.2 of
    // the swollen size.
    const glm::vec2 scale = picture.Scale();
    Tweens::Sequence(picture)
        .Append(Tweens::Scale(picture, scale * 1.2f, 0.5f))
        .Append(Tweens::Scale(picture, scale * 0.2f, 0.5f))
        .Insert(0, Tweens::MoveY(picture, picture.Position().y + PremRisePixels, 1))
        .OnComplete([&picture, endMove = BeginMove()] {
            picture.Destroy();
            endMove();
        });
}

Node& PrizesView::LaunchIcon(const Template& icon, std::string_view target) {
    Node& node = icon.Instantiate(RewardEffects::FlightLayer(GetNode()));
    node.SetPosition((_descriptionText ? _descriptionText->GetNode() : GetNode()).Position());
    RewardEffects::Fly(node, {.target = target, .scatter = _scatter}, BeginMove());
    return node;
}

// The type must not be NONE: `OfChests` would then give an empty prize, for which the pack view
// finds no picture and throws.
void PrizesView::LaunchChest(ChestType type) {
    LaunchIcon(_chestIcon, RewardTarget::Chests).Require<PackPrizeView>().SetPrizeItem(PrizeItem::OfChests(type));
}

/// Gives what ends the move; the icons may outlive this view.
std::function<void()> PrizesView::BeginMove() {
    // Each function returned here must be called exactly once, or the count reaches 0 too early or
    // not at all.
    ++_movesCount;
    return [self = Ref(this)] {
        if (self && --self->_movesCount == 0 && self->_onAllMovesCompleted) self->_onAllMovesCompleted();
    };
}

} // namespace Vorsa
