/*
 * Opens a chest: draws its items, sorts each list, then grants the contents and removes the chest
 * in one grouped write before announcing it. The wallet calls hold the counters on screen back,
 * and `ShowInWallet` later broadcasts the stored totals for display only. The returned loot is
 * thus a record for showing, and showing it grants nothing.
 */
#include "progression/chests/ChestLoot.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/MathA.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Bonus.h"
#include "economy/records/Manager.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Random.h"
#include "progression/chests/ChestsSetup.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <numeric>

namespace Vorsa {
namespace {

/// A display delay that the counters take as "do not follow".
constexpr float HoldCounters = -1;

// One roll is spent across the chances in turn. With money at 0.5 and diamonds at 0.3, a roll of
// 0.7 misses money, drops to 0.2 and falls on diamonds. A roll beyond all the chances is logged
// and adds no item.
void DrawItem(ChestLoot& loot, const Chest& chest, const BonusesSetup& catalogue,
              const LocationDataContainer& locations) {
    float rest = Random::Range(0.0f, 1.0f);
    // A zero chance is ruled out by itself, since a roll of exactly 0 would otherwise pass `rest
    // <= chance`.
    const auto falls = [&rest](float chance) {
        if (chance > 0 && rest <= chance) return true;
        rest -= chance;
        return false;
    };

    if (falls(chest.MoneyChance)) {
        // A draw of 15 at a diamond price of 200 gives 3000 money.
        const float prices = Random::Range(chest.MinMoneyTimeMinutes, chest.MaxMoneyTimeMinutes);
        loot.money.push_back(prices * GameBalance::GetDiamondPrice(locations));
    } else if (falls(chest.DiamondsChance)) {
        loot.diamonds.push_back(MathA::Random(chest.MinDiamonds, chest.MaxDiamonds));
    } else if (falls(chest.BonusChance)) {
        loot.bonuses.push_back(std::make_shared<Bonus>(Random::Pick(catalogue.BonusesData)));
    } else if (falls(chest.BonusesSetChance)) {
        // A pointer into the catalogue, which must therefore outlive the loot.
        loot.bonusSets.push_back(&catalogue.BonusesSetData.at(0));
    } else if (rest <= chest.SpecialManagerChance) {
        loot.managers.push_back(ManagerUtils::CreateManager(locations, true));
    } else {
        spdlog::error("RANDOM IS BROKEN {}", rest);
    }
}

// Assured managers count towards the items: 5 items with 2 assured give 2 managers and 3 draws,
// while 1 item with 2 assured gives 2 managers and no draw.
ChestLoot GetPrizesFromChest(const Chest& chest, const BonusesSetup& catalogue,
                             const LocationDataContainer& locations) {
    ChestLoot loot;
    for (int i = 0; i < chest.AssuredSpecialManagerCount; ++i)
        loot.managers.push_back(ManagerUtils::CreateManager(locations, true));
    for (int i = chest.AssuredSpecialManagerCount; i < chest.ItemsCount; ++i)
        DrawItem(loot, chest, catalogue, locations);
    return loot;
}

// `OpenChestDialog` deals out slots in list order, so this is also the order on screen. The stable
// sorts keep equal items as they were drawn.
void SortPrizes(ChestLoot& loot) {
    std::ranges::sort(loot.money);
    std::ranges::sort(loot.diamonds);
    std::ranges::stable_sort(loot.bonuses, {}, &Bonus::CapacityRatio);
    std::ranges::stable_sort(loot.bonusSets, {}, &BonusSetData::PriceInDiamonds);
    std::ranges::stable_sort(loot.managers, {}, &Manager::BonusValue);
}

/// The managers were stored as they were drawn.
void Grant(const ChestLoot& loot, const BonusesSetup& catalogue) {
    PlayerState::AppendMoneyCount(loot.TotalMoney(), HoldCounters);
    if (loot.TotalDiamonds() != 0)
        PlayerState::AppendDiamondsCount(loot.TotalDiamonds(), HardCurrencyChangeValueType::CHEST_PRIZE,
                                         HardCurrencyChangeReason::chest_prize, HoldCounters);

    auto& store = Context::DataHelper();
    for (const auto& bonus : loot.bonuses) store.Set(bonus);
    // Sets are unpacked into single bonuses: quantities of 2, 1 and 0 store three. Each copy is a
    // record of its own, and a `BonusNumber` outside the catalogue throws.
    for (const BonusSetData* set : loot.bonusSets)
        for (const BonusSetItem& item : {set->BonusSetItem1, set->BonusSetItem2, set->BonusSetItem3})
            for (int copy = 0; copy < item.Quantity; ++copy)
                store.Set(std::make_shared<Bonus>(catalogue.BonusesData.at(static_cast<size_t>(item.BonusNumber))));
}

Bundle DisplayOnlyBundle() {
    return Bundle().Set(MessageKeys::ValueUpdateDelay, 0.0f).Set(MessageKeys::DisplayOnlyValue, true);
}

} // namespace

ChestLoot ChestLoot::Open(const Chest& chest, const BonusesSetup& catalogue, const LocationDataContainer& locations) {
    ChestLoot loot = GetPrizesFromChest(chest, catalogue, locations);
    SortPrizes(loot);
    // The chest goes in the same write as what it held.
    Context::DataHelper().Together([&] {
        Grant(loot, catalogue);
        ChestUtils::AddChests(chest.Type, -1);
    });
    Messenger::Broadcast(MessageKeys::ChestOpened, Bundle().Set(MessageKeys::ChestValue, chest));
    return loot;
}

// The totals already contain the loot: with 500 in the wallet after a chest gave 100, the message
// carries 500 and 100.
void ChestLoot::ShowInWallet() const {
    if (TotalMoney() > 0)
        Messenger::Broadcast(MessageKeys::MoneyUpdated,
                             DisplayOnlyBundle()
                                 .Set(MessageKeys::MoneyUpdatedValue, PlayerState::GetMoneyCount())
                                 .Set(MessageKeys::MoneyChangeValue, TotalMoney()));
    if (TotalDiamonds() > 0)
        Messenger::Broadcast(MessageKeys::DiamondsUpdated,
                             DisplayOnlyBundle()
                                 .Set(MessageKeys::DiamondsUpdatedValue, PlayerState::GetDiamondsCount())
                                 .Set(MessageKeys::DiamondsChangeValue, TotalDiamonds()));
}

// The start value sets the type of the sum; a plain 0 would add in `int` and drop the fractions.
double ChestLoot::TotalMoney() const { return std::accumulate(money.begin(), money.end(), 0.0); }

int64_t ChestLoot::TotalDiamonds() const { return std::accumulate(diamonds.begin(), diamonds.end(), int64_t{0}); }

} // namespace Vorsa
