/*
 * Turns a pack into what the player receives. The Packs table says what each one holds;
 * ApplyPurchase credits it, records ownership of a lasting pack in the saved data and then applies
 * the packs it includes. The start offer goes on to OnOfferPurchased, whose rewards come from the
 * offers configuration instead of the table.
 */
#include "economy/packs/PremPurchaseUtils.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/EnumName.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Vorsa::PremPurchaseUtils {

namespace {

using enum PremPurchaseType;

// Some rows of the table fill these fields by position, so their order must not change. The
// includes must never form a cycle, because ApplyPurchase follows them recursively without a
// guard.
struct Contents {
    int64_t diamonds = 0;
    int64_t bronze = 0;
    int64_t gold = 0;
    int64_t platinum = 0;
    bool lasting = false;
    std::vector<PremPurchaseType> includes{};
};

// Each row lists only the pack's own contents. Included packs add theirs on purchase: BIG_PACK
// gives 2000 diamonds itself and 1000 more through SPECIAL_DAILY_SURPRISE, if that is not owned
// yet.
const std::map<PremPurchaseType, Contents> Packs{
    {DIAMONDS_PACK_1, {.diamonds = 300}},
    {DIAMONDS_PACK_2, {.diamonds = 800}},
    {DIAMONDS_PACK_3, {.diamonds = 1700}},
    {DIAMONDS_PACK_4, {.diamonds = 3600}},
    {DIAMONDS_PACK_5, {.diamonds = 9500}},
    {DIAMONDS_PACK_6, {.diamonds = 20000}},
    {X2_ACTIVE_INCOME, {.lasting = true}},
    {X2_PASSIVE_INCOME, {.lasting = true}},
    {X2_ALL_INCOME, {.lasting = true, .includes = {X2_ACTIVE_INCOME, X2_PASSIVE_INCOME}}},
    {DAILY_SURPRISE, {.diamonds = 300, .lasting = true}},
    {SPECIAL_DAILY_SURPRISE, {.diamonds = 1000, .lasting = true}},
    {SMALL_PACK, {2400, 11, 8, 6, true, {X2_PASSIVE_INCOME}}},
    {MEDIUM_PACK, {2400, 30, 20, 15, true, {X2_ACTIVE_INCOME, DAILY_SURPRISE}}},
    {BIG_PACK, {2000, 50, 50, 50, true, {X2_ALL_INCOME, SPECIAL_DAILY_SURPRISE}}},
    {BRONZE_CHESTS_SMALL_SET, {.bronze = 10}},
    {BRONZE_CHESTS_BIG_SET, {.bronze = 50}},
    {GOLD_CHESTS_SMALL_SET, {.gold = 11}},
    {GOLD_CHESTS_BIG_SET, {.gold = 40}},
    {PLATINUM_CHESTS_SMALL_SET, {.platinum = 12}},
    {PLATINUM_CHESTS_BIG_SET, {.platinum = 50}},
    {CHESTS_SMALL_PACK, {.bronze = 11, .gold = 8, .platinum = 6}},
    {CHESTS_MEDIUM_PACK, {.bronze = 30, .gold = 20, .platinum = 15}},
    {CHESTS_BIG_PACK, {.bronze = 50, .gold = 50, .platinum = 50}},
    {START_OFFER, {.lasting = true}},
};

constexpr int OfferBonusCapacityRatio = 50;

// An unknown type yields empty contents, so the count getters return 0 where ApplyPurchase would
// throw.
Contents ContentsOf(PremPurchaseType type) {
    const auto found = Packs.find(type);
    return found != Packs.end() ? found->second : Contents{};
}

// The enumerator's name is part of the saved key, so renaming one would make its owners lose the
// pack.
std::string OwnedKey(PremPurchaseType type) { return "PremPurchaseUtils_purchased_" + EnumName(type); }

// Copies the first catalogue entry with the offer's capacity ratio and replaces its duration with
// the reward's, converted from seconds to ticks. Without such an entry nothing is granted.
void GrantOfferBonus(const OfferReward& reward, const BonusesSetup& bonusesSetup) {
    const auto data = std::ranges::find(bonusesSetup.BonusesData, OfferBonusCapacityRatio, &BonusData::CapacityRatio);
    if (data == bonusesSetup.BonusesData.end()) return;
    auto bonus = std::make_shared<Bonus>(*data);
    bonus->Duration = reward.Duration * TicksPerSecond;
    VorsaContext::DataHelper().Set(bonus);
}

double OfferMoney(const OfferReward& reward) {
    if (!reward.ContainsDuration) return static_cast<double>(reward.Count);
    const double diamondPrice = GameBalance::GetDiamondPrice(*VorsaContext::SettingsHolder().LocationDataContainer);
    // The fraction is dropped: a price of 1.23 and a duration of 1 give 73, not 73.8.
    return std::trunc(diamondPrice * 60 * reward.Duration);
}

// Prize kinds without a case are ignored, and so is a bonus when no catalogue was passed.
void Grant(const OfferReward& reward, const BonusesSetup* bonusesSetup) {
    switch (reward.PrizeType) {
    case PrizeType::DIAMONDS:
        PlayerState::AppendDiamondsCount(reward.Count, HardCurrencyChangeValueType::OFFER,
                                         HardCurrencyChangeReason::offer_reward);
        break;
    case PrizeType::BONUS:
        if (bonusesSetup) GrantOfferBonus(reward, *bonusesSetup);
        break;
    case PrizeType::MONEY: PlayerState::AppendMoneyCount(OfferMoney(reward)); break;
    case PrizeType::BRONZE_CHEST:
    case PrizeType::GOLD_CHEST:
    case PrizeType::PLATINUM_CHEST:
        ChestUtils::AddChests(PrizeTypeExtension::ToChestType(reward.PrizeType), reward.Count);
        break;
    default: break;
    }
}

} // namespace

bool IsPurchased(PremPurchaseType type) { return VorsaContext::DataHelper().GetLong(OwnedKey(type)) > 0; }

void SetPurchased(PremPurchaseType type, bool purchased) {
    VorsaContext::DataHelper().SetLong(OwnedKey(type), purchased ? 1 : 0);
}

void ApplyPurchase(PremPurchaseType purchaseType, const BonusesSetup* bonusesSetup) {
    constexpr float CounterDelaySeconds = 1;
    // An unknown type is refused before anything has been credited.
    if (!Packs.contains(purchaseType)) throw std::out_of_range("purchaseType");
    const Contents& pack = Packs.at(purchaseType);
    // A pack that is not lasting is never marked as owned here, so it can be bought repeatedly.
    // Someone who already owns DAILY_SURPRISE gets 2400 diamonds from MEDIUM_PACK instead of 2700.
    if (!IsPurchased(purchaseType)) {
        PlayerState::AppendDiamondsCount(pack.diamonds, HardCurrencyChangeValueType::BUY,
                                         HardCurrencyChangeReason::buy_money, CounterDelaySeconds);
        ChestUtils::AddChests(ChestType::BRONZE, pack.bronze);
        ChestUtils::AddChests(ChestType::GOLD, pack.gold);
        ChestUtils::AddChests(ChestType::PLATINUM, pack.platinum);
    }
    // This has to follow the credit above, which would otherwise be skipped on the first purchase.
    if (pack.lasting) SetPurchased(purchaseType, true);
    // No included pack is START_OFFER, the one type that uses the catalogue, so null is enough.
    for (const PremPurchaseType included : pack.includes) ApplyPurchase(included, nullptr);
    if (purchaseType == START_OFFER) OnOfferPurchased(OfferType::START_OFFER, bonusesSetup);
}

void OnOfferPurchased(OfferType type, const BonusesSetup* bonusesSetup) {
    for (const OfferReward& reward : VorsaContext::OffersConfig().Get(type).Rewards) Grant(reward, bonusesSetup);
    // Sent after every reward has been granted, so that listeners find the new balances.
    Messenger::Broadcast(MessageKeys::OfferPurchased, Bundle().Set(MessageKeys::OfferValue, type));
}

int64_t GetDiamondsCount(PremPurchaseType type) { return ContentsOf(type).diamonds; }

int64_t GetBronzeChestsCount(PremPurchaseType type) { return ContentsOf(type).bronze; }

int64_t GetGoldChestsCount(PremPurchaseType type) { return ContentsOf(type).gold; }

int64_t GetPlatinumPacksCount(PremPurchaseType type) { return ContentsOf(type).platinum; }

} // namespace Vorsa::PremPurchaseUtils
