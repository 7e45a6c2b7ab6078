/*
 * Checks chests from the draw of their contents to the screens that open and sell them. ChestLoot
 * draws the items and stores them at once, so the tests compare the returned loot with the saved
 * cash, diamonds, managers and bonuses. The dialogs only reveal what has already been granted, and
 * a chest that cannot be shown must grant nothing.
 */
#include "core/text/LargeNumber.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Manager.h"
#include "economy/records/Task.h"
#include "engine/content/Read.h"
#include "platform/Files.h"
#include "progression/RewardsTest.h"
#include "progression/chests/ChestLoot.h"
#include "progression/chests/ChestsSetup.h"

namespace Vorsa {
namespace {

// Adds to RewardsTest a look at one task that counts earned money.
class ChestsTest : public RewardsTest {
protected:
    // Reads the progress of the task with number 119 from the store. That task must have been
    // handed out, because the search result is dereferenced without a check.
    static double MoneyTaskProgress() {
        const auto tasks = Store().Get<Task>();
        return (*std::ranges::find(tasks, 119, &Task::SetupNumber))->Value;
    }
};

TEST_F(ChestsTest, ItemsAreDrawnByTheirChancesAndStored) {
    // Opens a chest with made-up chances against the real catalogue and the player's locations.
    // Opening also changes the store, so the results of several calls add up.
    const auto open = [](const Chest& chest) { return ChestLoot::Open(chest, Catalogue(), Syndicate::Locations()); };

    // The assured manager takes one of the three items, which leaves 3 - 1 = 2 for money. Equal
    // bounds of 5 minutes remove the chance from the amount, so both are exactly 500.
    const ChestLoot cash = open({.ItemsCount = 3,
                                 .MoneyChance = 1,
                                 .MinMoneyTimeMinutes = 5,
                                 .MaxMoneyTimeMinutes = 5,
                                 .AssuredSpecialManagerCount = 1});
    EXPECT_THAT(cash.money, testing::ElementsAre(500, 500));
    EXPECT_TRUE(Store().Get<Manager>(cash.managers.at(0)->Id)->IsSpecial);
    // The number of items is the limit: two assured managers in a chest with one item give one
    // manager.
    EXPECT_EQ(open({.ItemsCount = 1, .MoneyChance = 1, .AssuredSpecialManagerCount = 2}).managers.size(), 2U);

    const ChestLoot mixed = open({.ItemsCount = 400,
                                  .DiamondsChance = 0.75f,
                                  .MinDiamonds = 5,
                                  .MaxDiamonds = 10,
                                  .BonusChance = 0.15f,
                                  .BonusesSetChance = 0.1f});
    // Of 400 items 400 * 0.75 = 300 should be diamonds. The standard deviation is about 8.7, so a
    // tolerance of 40 hardly ever fails by chance.
    EXPECT_NEAR(static_cast<double>(mixed.diamonds.size()), 300, 40);
    // The amounts come sorted, so the ends are the smallest and the largest. The upper bound is
    // exclusive: 5 to 10 yields 5 to 9, and some 300 draws practically hit both ends.
    EXPECT_EQ(mixed.diamonds.front(), 5);
    EXPECT_EQ(mixed.diamonds.back(), 9);
    EXPECT_EQ(Diamonds(), mixed.TotalDiamonds());
    // A set puts three bonuses into the stash, a single bonus one.
    EXPECT_EQ(Stash().size(), mixed.bonuses.size() + 3 * mixed.bonusSets.size());

    // The chances of a configured chest must add up to 1, with a float's tolerance because they
    // are sums of fractions.
    for (const Chest& chest : LoadConfig<ChestsSetup>("Config/Chests").Chests)
        EXPECT_FLOAT_EQ(chest.MoneyChance + chest.DiamondsChance + chest.BonusChance + chest.BonusesSetChance +
                            chest.SpecialManagerChance,
                        1);
}

TEST_F(ChestsTest, EachKindOpensOnceAndCountsOnceForTasks) {
    // Exactly one chest of each kind, so that a second opening must find none left.
    for (const ChestType type : AllChestTypes) ChestUtils::AddChests(type, 1);
    const double cashBefore = Cash();
    const double progressBefore = MoneyTaskProgress();
    Press("BottomBar/Chests");

    for (const auto& [row, type] :
         {std::pair("Bronze", ChestType::BRONZE), {"Gold", ChestType::GOLD}, {"Platinum", ChestType::PLATINUM}}) {
        const std::string counter = game.TextOf("TopBar/Money/Value");
        Press(std::string(row) + "/Open");
        EXPECT_EQ(Dialogs().ShowOpenChestDialog(type), nullptr) << "a second tap finds no chest";
        // The money is already granted when the chest opens. Taking it later must not add to the
        // cash, and only the counter on the screen catches up.
        const double granted = Cash();
        // The gold chest is left to play to its end, while the other two are skipped, so both ways
        // to the Take button are covered.
        if (type == ChestType::GOLD)
            game.Until("Take", 5);
        else
            game.Run("expect-no Take\ntap Skip");
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("TopBar/Money/Value"), counter) << "the counter waits for the taking";

        game.Run("tap Take\nwait 1.2");
        EXPECT_EQ(Cash(), granted);
        EXPECT_EQ(game.TextOf("TopBar/Money/Value"), LargeNumber::ToString(granted));
        EXPECT_EQ(game.TextOf(std::string(row) + "/Count"), "x0");
    }
    EXPECT_GT(Cash(), cashBefore);
    // The task must grow by just the cash gained. Counting at both the opening and the taking
    // would double it.
    EXPECT_DOUBLE_EQ(MoneyTaskProgress() - progressBefore, Cash() - cashBefore);
}

TEST_F(ChestsTest, MoreItemsThanTheViewHasSlotsIsAnErrorAtTheFieldAndGrantsNothing) {
    const std::string shown = "content/Config/Chests.yaml";
    std::string text = ReadWholeFile(ContentFolder() / "Config/Chests.yaml").value();
    // Changes the first match in the text, and the assertion below confirms that it belongs to the
    // bronze chest. If the text were not found, replace would throw.
    text.replace(text.find("ItemsCount: 3"), std::string_view("ItemsCount: 3").size(), "ItemsCount: 100000");
    // The text is parsed under the shown path, which the error message then repeats together with
    // the line of the field.
    PerRun<ContentLibrary>().Adopt({{"Config/Chests", std::make_shared<const Value>(Value::Parse(text, shown))}});
    ASSERT_EQ(LoadConfig<ChestsSetup>("Config/Chests").Get(ChestType::BRONZE).ItemsCount, 100000);
    ChestUtils::AddChests(ChestType::BRONZE, 1);
    const double cash = Cash();

    EXPECT_THAT([] { Dialogs().ShowOpenChestDialog(ChestType::BRONZE); },
                testing::ThrowsMessage<ContentError>(
                    shown + ":4: Chest: 'ItemsCount' is 100000, more than the 3 slots of the chest's view"));
    // The cash is unchanged and the chest still there, so the size is checked before anything is
    // granted or used up.
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), 1);
}

TEST_F(ChestsTest, TheLaboratorySellsForDiamondsAndForAVideoEveryEightHours) {
    // The gold chest costs 90 and leaves 169 - 90 = 79. With that the tap on the crate buys
    // nothing, and the diamonds stay as they are.
    SetDiamonds(169);
    Press("Events/Laboratory");
    game.Run("tap GoldOffer/Buy\ntap BronzeCrate/Buy");
    EXPECT_EQ(Diamonds(), 79);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 1);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), 0);

    game.Tap("BronzeOffer/Buy");
    game.Wait(VideoSeconds);
    EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), 1);

    // One minute short of eight hours, so the timer must show less than an hour. The time away
    // counts, and the offer waits in the chests dialog too, although the video was watched in the
    // laboratory.
    Relaunch(8 * 3600 - 60);
    Press("BottomBar/Chests");
    EXPECT_THAT(game.TextOf("BronzeOffer/Wait/Timer"), testing::StartsWith("00:"));
    // The dialog is closed and opened again after the last minute, so the check reads a freshly
    // built view.
    game.Run("tap Close\nclock 60");
    Press("BottomBar/Chests");
    EXPECT_FALSE(game.Sees("BronzeOffer/Wait"));
}

} // namespace

} // namespace Vorsa
