/*
 * Checks what the store and the wallet keep: money limits, records across a relaunch, lists of
 * free managers, texts for random keys and the contents of purchases. Records are shared objects
 * that the tests edit in place, and a relaunch shows which fields were really saved. Purchases go
 * through OnApplyPurchase and are then read back from the player's balances, chests and owned
 * packs.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/EconomyTest.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Task.h"
#include "economy/records/WantedPerson.h"
#include "ui/localization/LocaleHelper.h"

#include <cmath>

namespace Vorsa {

namespace {

using WalletTest = EconomyTest;
using RecordsTest = EconomyTest;
using PacksTest = EconomyTest;
using enum PremPurchaseType;

TEST_F(WalletTest, StaysFiniteAndReportsWhatWasApplied) {
    const Object listener;
    double change = 0;
    Messenger::AddListener(MessageKeys::MoneyUpdated, &listener,
                           [&](const Bundle& bundle) { change = bundle.Get<double>(MessageKeys::MoneyChangeValue); });
    // The balance may go below zero; only the upper end is limited.
    EXPECT_EQ(PlayerState::AppendMoneyCount(-5), -5);
    PlayerState::AppendMoneyCount(1e308);
    EXPECT_EQ(PlayerState::AppendMoneyCount(1e308), 1.7797162035136925e308);
    // Listeners get the difference really applied, about 0.78e308, and not the 1e308 that was
    // asked for.
    EXPECT_EQ(change, 1.7797162035136925e308 - 1e308);
    // Adding NaN leaves the balance as it was, so one bad sum cannot spoil it for good.
    EXPECT_EQ(PlayerState::AppendMoneyCount(NAN), 1.7797162035136925e308);
    EXPECT_EQ(PlayerState::AppendDetailsCount(NAN), 0);
    Relaunch();
    // The tolerance allows the last few digits to be lost in saving and loading.
    EXPECT_NEAR(PlayerState::GetMoneyCount(), 1.7797162035136925e308, 1e294);
}

TEST_F(RecordsTest, ComeBackAfterARelaunchWithoutTheirDerivedFields) {
    Syndicate::Found(LocationType::Bank, 2);
    auto floor = Store().GetRobberyWorkplace(LocationType::Bank, 2);
    floor->Level = 17;
    floor->Capacity = 123;
    Store().Set(floor);
    const auto task = std::make_shared<Task>();
    task->SetupNumber = 1;
    Store().Set(task);
    Store().Set(std::make_shared<WantedPerson>());
    Relaunch();

    // Fetched again, since the old pointer still holds the record from before the relaunch.
    // Capacity comes back as 0 instead of 123 because it is not saved, so it must be worked out
    // again after a load.
    floor = Store().GetRobberyWorkplace(LocationType::Bank, 2);
    EXPECT_EQ(std::tuple(floor->Id, floor->Level, floor->Capacity), std::tuple(2, 17, 0));
    EXPECT_EQ(Store().GetCollectingWorkplace(LocationType::Bank)->Id, 1);
    EXPECT_TRUE(Store().GetManager(*floor) && Store().Get<Task>(1) && Store().Get<WantedPerson>(1));
    EXPECT_EQ(VorsaContext::GameStartsCounter(), 2);
}

TEST_F(RecordsTest, AManagerAtWorkElsewhereIsFreeOnlyInTheirOwnLocationsList) {
    Syndicate::Found(LocationType::City, 0);
    const auto lent = Store().GetManager(*Store().GetCollectingWorkplace(LocationType::City));
    // The manager still runs the City's lift. The store sees this change through the shared
    // pointer without a call to Set, and the Bank's list then includes the manager while the list
    // of all free managers does not.
    lent->LocationType = LocationType::Bank;
    const auto special = ManagerUtils::CreateManager(Syndicate::Locations(), true);
    EXPECT_THAT(Store().GetFreeDefaultManagers(LocationType::Bank), testing::ElementsAre(lent));
    EXPECT_THAT(Store().GetFreeDefaultManagers(LocationType::City), testing::IsEmpty());
    EXPECT_THAT(Store().GetAllFreeManagers(), testing::ElementsAre(special));
    EXPECT_THAT(Store().GetFreeSpecialManagers(), testing::ElementsAre(special));
}

// Takes a random sample, not a full list, so a rare key could slip through a single run. A key
// that comes back unchanged counts as having no text.
TEST_F(RecordsTest, EveryNameAndHistoryThatCanBeDrawnHasAText) {
    const auto& workers = LoadConfig<WorkplacesViewSetup>("Config/Workplaces/City");
    for (int draw = 0; draw < 3000; ++draw) {
        for (const std::string& key : {ManagersViewSetup::GetRandomNameKey(), ManagersViewSetup::GetRandomHistoryKey(),
                                       workers.RandomWorkerNameKey()})
            ASSERT_NE(Context::LocaleHelper().GetText(key), key);
    }
}

// A second SMALL_PACK adds nothing to the totals and the pack stays owned, while the diamond and
// chest sets leave no ownership behind. Bigger packs also mark the packs they include as owned, so
// BIG_PACK alone turns on five entries.
TEST_F(PacksTest, LastingPacksPayOnceAndIncludeOthers) {
    const struct {
        std::vector<PremPurchaseType> grants;
        int64_t diamonds;
        int64_t goldChests;
        std::vector<PremPurchaseType> owned;
    } cases[]{
        {{SMALL_PACK, SMALL_PACK}, 2400, 8, {X2_PASSIVE_INCOME, SMALL_PACK}},
        {{DIAMONDS_PACK_3, DIAMONDS_PACK_3, GOLD_CHESTS_BIG_SET}, 3400, 40, {}},
        {{BIG_PACK}, 3000, 50, {X2_ACTIVE_INCOME, X2_PASSIVE_INCOME, X2_ALL_INCOME, SPECIAL_DAILY_SURPRISE, BIG_PACK}},
        {{DAILY_SURPRISE, MEDIUM_PACK}, 2700, 20, {X2_ACTIVE_INCOME, DAILY_SURPRISE, MEDIUM_PACK}},
    };
    for (const auto& [grants, diamonds, goldChests, owned] : cases) {
        // The expected diamonds and chests are totals, so each case has to start from an empty
        // store.
        Store().Clear();
        for (const PremPurchaseType pack : grants) VorsaContext::Instance().OnApplyPurchase(pack, false);
        EXPECT_EQ(PlayerState::GetDiamondsCount(), diamonds);
        EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), goldChests);
        // Goes through the numeric values up to START_OFFER, which also catches packs marked as
        // owned by mistake; a type numbered higher would go unchecked.
        for (int value = 0; value <= static_cast<int>(START_OFFER); ++value)
            EXPECT_EQ(PremPurchaseUtils::IsPurchased(PremPurchaseType{value}),
                      std::ranges::count(owned, PremPurchaseType{value}) > 0);
    }
    EXPECT_THROW(PremPurchaseUtils::ApplyPurchase(NONE, nullptr), std::out_of_range);
}

TEST_F(PacksTest, TheStartOfferHandsOutEachKindOfReward) {
    VorsaContext::Instance().OnApplyPurchase(START_OFFER, false);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), 250);
    EXPECT_EQ(PlayerState::GetMoneyCount(), 100 * 600);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 2);
    // The bonus waits in the inventory, not yet started. If the list were empty, at would throw
    // instead of reading past its end.
    const auto bonus = Store().GetAvailableBonuses().at(0);
    EXPECT_EQ(std::pair(bonus->CapacityRatio, bonus->Duration), std::pair(50, 15 * TicksPerMinute));
}

} // namespace

} // namespace Vorsa
