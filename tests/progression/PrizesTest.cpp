/*
 * Checks how a prize is classified and drawn, and that the dialog which hands it over pays exactly
 * once. Most tests show a PrizeItem through ShowGetPrizeDialog, wait for it to pop in, leave or
 * collect it, and compare the wallet, stash and chests once the icons have landed. The last one
 * follows the daily surprises from the purchase of their packs over a relaunch into the next day.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/packs/PremPurchaseType.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/prizes/PrizeType.h"
#include "progression/RewardsTest.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/prizes/PrizeView.h"

namespace Vorsa {
namespace {

using PrizesTest = RewardsTest;

// Diamonds alone, or with a purchase type, count as DIAMONDS, while diamonds with bonuses make a
// PACK. Money is a PACK even when it is alone, and a negative count is no prize at all.
TEST(PrizeItemTest, KindAndPictureFollowFromTheContents) {
    struct Case {
        PrizeItem prize;
        PrizeType type;
        std::string_view picture;
    };
    const Case cases[] = {
        {{.DiamondsCount = 30}, PrizeType::DIAMONDS, "diamonds_handbag"},
        {{.DiamondsCount = 6, .PremPurchaseType = PremPurchaseType::BIG_PACK}, PrizeType::DIAMONDS, "three_diamonds"},
        {{.DiamondsCount = 15, .BonusNumbers = {1}}, PrizeType::PACK, "diamonds_bag"},
        {{.DiamondsCount = 20, .BonusNumbers = {5, 3}}, PrizeType::PACK, "two_bonuses"},
        {{.BonusNumbers = {0, 5, 3}, .Image = "get_bonus_2"}, PrizeType::PACK, "get_bonus_2"},
        {{.MoneyCountMinutes = 0.5}, PrizeType::PACK, "money_1"},
        {{.MoneyCountMinutes = 10}, PrizeType::PACK, "money_3"},
        {{.GoldChestsCount = 1, .PlatinumChestsCount = 1}, PrizeType::PACK, "gold_chest"},
        {{.BronzeChestsCount = 1, .GoldChestsCount = 1, .PlatinumChestsCount = 1}, PrizeType::PACK, "chests"},
        {{.BonusNumbers = {2}, .BonusesCount = 3}, PrizeType::BONUS, ""},
        {{.PremPurchaseType = PremPurchaseType::BIG_PACK}, PrizeType::PREM, ""},
        {{.DiamondsCount = -3}, PrizeType::NONE, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.prize.GetType(), c.type) << &c - cases;
        // An empty picture in the table marks a prize that has no pack picture, for which
        // PictureName must throw.
        if (c.picture.empty())
            EXPECT_THROW(PackPrizeView::PictureName(c.prize), std::invalid_argument);
        else
            EXPECT_EQ(PackPrizeView::PictureName(c.prize), c.picture);
    }
}

TEST_F(PrizesTest, EveryPartOfAPrizeIsPaidOnceHoweverThePlayerLeaves) {
    const PrizeItem prize{.DiamondsCount = 20,
                          .MoneyCountMinutes = 0.5,
                          .BonusNumbers = {0, 5},
                          .BonusesCount = 2,
                          .DurationDivider = 2,
                          .BronzeChestsCount = 1,
                          .PlatinumChestsCount = 3};
    const std::function<void()> ways[] = {
        [&] { game.Run("tap 360 970\ntap 360 970\naway 1"); },
        [&] { game.Run("away 1\naway 1"); },
        [&] { Relaunch(); },
    };
    // Three ways of leaving run one after another on the same wallet, so each check multiplies a
    // single prize by the number shown so far.
    const double cash = Cash();
    int shown = 0;
    int callbacks = 0;
    for (const auto& leave : ways) {
        Dialogs().ShowGetPrizeDialog(
            "", "ok", prize, [&] { ++callbacks; }, true);
        game.Wait(0.7);
        // Nothing may be paid while the dialog merely stands there. The increment comes after the
        // comparison, so the checks below already count this prize: 0 diamonds are expected here
        // in the first round and 20 after leaving.
        EXPECT_EQ(Diamonds(), 20 * shown++);
        leave();
        game.Wait(FlightSeconds);

        EXPECT_FALSE(Dialogs().HasActiveDialog());
        // The callback must run even when the player leaves by a relaunch, so what it captures has
        // to outlive the game session that showed the dialog.
        EXPECT_EQ(callbacks, shown);
        EXPECT_EQ(Diamonds(), 20 * shown);
        // Without income a minute of money is worth 100, so half a minute pays 50.
        EXPECT_EQ(Cash(), cash + 50 * shown);
        // Two bonus numbers with two copies of each put 4 bonuses in the stash per prize.
        EXPECT_EQ(std::ssize(Stash()), 4 * shown);
        EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::PLATINUM), 3 * shown);
    }
    EXPECT_EQ(Stash().front()->Duration, Catalogue().BonusesData[0].DurationTics() / 2);
}

TEST_F(PrizesTest, APrizeWaitsForItsTapWhileAnotherWindowHasTheKeyboardFocus) {
    Dialogs().ShowGetPrizeDialog("", "ok", PrizeItem::OfDiamonds(20), {}, true);
    game.Wait(0.7);
    // Losing the focus is not the same as going away: "away" in the test above pays the prize,
    // while here the dialog must still be waiting after the focus returns.
    game.GetEngine().SetFocused(false);
    game.Wait(FlightSeconds);
    game.GetEngine().SetFocused(true);
    EXPECT_EQ(Diamonds(), 0);
    game.Run("tap Collect\nwait 3");
    EXPECT_EQ(Diamonds(), 20);
}

TEST_F(PrizesTest, APackOfSeveralKindsNamesEachWithItsCount) {
    Dialogs().ShowGetPrizeDialog(
        "", "ok", {.DiamondsCount = 20, .BonusNumbers = {0, 6}, .BonusesCount = 2, .GoldChestsCount = 3}, {}, true);
    game.Wait(1);
    for (const char* text : {"Diamonds", "Bonus x2", "Bonus x50", "Gold chest", "x20", "x3"})
        EXPECT_TRUE(game.Sees(fmt::format("\"{}\"", text))) << text;
    game.Run("tap Collect\nwait 3");

    Dialogs().ShowGetPrizeDialog("", "ok", PrizeItem::OfDiamonds(7), {}, true);
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Contents")) << "the amount says it all";
}

TEST_F(PrizesTest, TheDialogClosesEvenWhenNothingFlies) {
    // A prize without contents is refused with an exception before there is anything to collect.
    EXPECT_THROW(Dialogs().ShowGetPrizeDialog("", "ok", {}, {}, true), std::out_of_range);
    Press("BottomBar/Shop");
    // Zero copies make a valid prize that launches no icon, so the dialog cannot depend on a
    // landing to close.
    Dialogs().ShowGetPrizeDialog("", "ok", {.BonusNumbers = {1}, .BonusesCount = 0}, {}, true);
    game.Wait(0.7);
    game.Tap("Collect");
    EXPECT_FALSE(Dialogs().HasActiveDialog()) << "the prize closes the shop, and then itself";
}

TEST_F(PrizesTest, SurprisesComeOnceADayToThoseWhoOwnThePacks) {
    // Goes on until no dialog is left, because one surprise can be followed by another. Each round
    // waits for the pop-in before the tap and for the flight after it.
    const auto collectAll = [&] {
        while (Dialogs().HasActiveDialog()) game.Run("wait 0.7\ntap Collect\nwait 1.6");
    };
    VorsaContext::Instance().OnApplyPurchase(PremPurchaseType::DAILY_SURPRISE, true);
    game.Run("wait 0.7\ntap Collect");
    // A second pack arrives while the first surprise is still on screen.
    VorsaContext::Instance().OnApplyPurchase(PremPurchaseType::SPECIAL_DAILY_SURPRISE, false);
    // Read after both purchases were applied, so whatever they had credited by then stays out of
    // the sums below.
    const int64_t withPacks = Diamonds();
    Messenger::Broadcast(MessageKeys::PremPurchaseCompleted);
    game.Wait(FlightSeconds);
    collectAll();
    EXPECT_EQ(Diamonds(), withPacks + 300);

    // Eleven hours from about noon is still the same day, so no surprise may come. The further
    // hour passes midnight and brings another 300 diamonds.
    Relaunch(11 * 3600);
    EXPECT_FALSE(Dialogs().HasActiveDialog());
    Relaunch(3600);
    collectAll();
    EXPECT_EQ(Diamonds(), withPacks + 600);
}

} // namespace

} // namespace Vorsa
