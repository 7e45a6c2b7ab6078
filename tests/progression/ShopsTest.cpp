/*
 * Buys from the bonus shop, a row of bonus packs and the diamond exchange, mostly through their
 * buttons, and checks the price shown and what the wallet holds afterwards. The tests set the
 * diamonds to an exact amount first, so that a purchase lands on the edge between enough and too
 * few.
 */
#include "economy/setup/BonusesSetup.h"
#include "progression/RewardsTest.h"
#include "progression/shop/ShopRowViews.h"

namespace Vorsa {
namespace {

using ShopsTest = RewardsTest;

TEST_F(ShopsTest, BonusesAreSoldDownToTheLastDiamond) {
    const BonusData& last = Catalogue().BonusesData.back();
    SetDiamonds(2 * last.DiamondsPrice);
    Press("BottomBar/Shop");
    // There are diamonds for two purchases only. The third tap must open the dialog about missing
    // money and leave both the stash and the zero balance as they are.
    for (int taps = 0; taps < 3; ++taps) Press('"' + std::to_string(last.DiamondsPrice) + '"');

    EXPECT_EQ(Diamonds(), 0);
    ASSERT_EQ(Stash().size(), 2U);
    EXPECT_EQ(Stash()[1]->Type, last.Type);
    EXPECT_TRUE(game.Sees("dialog_no_money/Frame"));
}

TEST_F(ShopsTest, ARowOfPacksShowsWhatTheyWouldCostSingly) {
    const auto& content = PerRun<ContentLibrary>().Define("packs", R"(
        ShopBonusSetRowItemView: {_views: [./Pack, ./Spare]}
        children:
          - name: Pack
            from: Templates/PriceButton
            ShopBonusSetListItemView: {_priceText: ./Price, _oldPriceText: ./OldPrice, _buyButton: ., _fullImage: ./Icon,
                                       _bonusesSetup: Config/Bonuses, _bonusItem: Templates/Prizes/FlyingBonus}
            children: [{name: OldPrice, Label: {}}]
          - {name: Spare, from: Templates/Button, ShopBonusSetListItemView: {_buyButton: .}})");
    // Each pair is a bonus number and its count, and 70 is the price. Bought singly this is two of
    // bonus 0, one of bonus 1 and three of bonus 2.
    const BonusSetData pack{{0, 2}, {1, 1}, {2, 3}, {}, 70};
    const BonusSetData* bought = nullptr;
    Template(content)
        .Instantiate<ShopBonusSetRowItemView>(FindWithTag("UiParentRect"))
        .Setup({&pack, 1}, [&](const BonusSetData& set) { bought = &set; });

    const auto& singles = Catalogue().BonusesData;
    EXPECT_EQ(game.TextOf("Pack/OldPrice"),
              std::to_string(2 * singles[0].DiamondsPrice + singles[1].DiamondsPrice + 3 * singles[2].DiamondsPrice));
    // The row has two views and got one pack, so the view left over must hide.
    EXPECT_FALSE(game.Sees("Spare"));
    SetDiamonds(70);
    Press("Pack");
    // The callback gets the very object passed to Setup, not a copy, so the packs must outlive the
    // row.
    EXPECT_EQ(bought, &pack);
}

TEST_F(ShopsTest, TheBoothOpensTheExchangeOnlyOnceItsLockIsOpen) {
    Press("ExchangeBooth");
    EXPECT_TRUE(game.Sees("dialog_bank/Frame"));
    LockUtils::CloseGameExtension(LockType::Bank);
    Relaunch();
    Press("ExchangeBooth");
    EXPECT_FALSE(game.Sees("dialog_bank/Frame"));
    EXPECT_TRUE(game.Sees("dialog_common/Frame"));
}

TEST_F(ShopsTest, TheExchangeStepsByTwentiethsAndChecksTheDiamondsAgain) {
    const double cash = Cash();
    const auto open = [&](int64_t diamonds) {
        SetDiamonds(diamonds);
        Dialogs().ShowBankExchangeDialog();
        game.Wait(0.5);
    };
    open(100);
    // The taps end two twentieths below the whole 100, at 90 diamonds, which buy 9000.
    game.Run("tap More\ntap Less\ntap Less");
    EXPECT_EQ(game.TextOf("Receive/Amount"), "+9k");
    Press("Frame/Exchange");
    Press("Positive");
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Cash(), cash + 9000);

    open(19);
    game.Tap("Less");
    // A twentieth off 19 leaves 18.05, which is given as 18.
    EXPECT_EQ(game.TextOf("Give/Amount"), "-18");
    Press("Frame/Exchange");
    // The balance drops below the chosen 18 while the confirmation is open, so confirming must
    // take nothing.
    SetDiamonds(17);
    Press("Positive");
    EXPECT_EQ(Diamonds(), 17);
    EXPECT_FALSE(game.Sees("dialog_bank/Frame"));
    Press("Close");

    open(100);
    Press("Offer/Buy");
    Press("Positive");
    EXPECT_EQ(Diamonds(), 0);
    // The offer gives 12000 for 100 diamonds, where the plain rate would give 10000.
    EXPECT_EQ(Cash(), cash + 9000 + 12000);
}

} // namespace

} // namespace Vorsa
