/*
 * Checks which events open the plot's locks and that buttons and saved data agree with them. The
 * tests close a fixed set of locks, then announce upgrades, change the wallet and the stored
 * floors or relaunch, and read back which locks of the set are open. The locks live in the data
 * store, so clearing it closes them and restoring it opens them again.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/LocationType.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "progression/RewardsTest.h"
#include "story/locks/LockType.h"
#include "story/locks/LockUtils.h"

namespace Vorsa {
namespace {

using enum LockType;

class LocksTest : public RewardsTest {
protected:
    // OpenPlotLocks keeps this order, so the expected lists in the tests have to follow it too.
    static constexpr LockType PlotLocks[] = {Map,        FirstUpgrade, SpeedUp, WantedPersons, Chests,   EscapeGame,
                                             DailyTasks, FlyOrDieGame, Bank,    Runner,        CityScene};

    static void ClosePlotLocks() {
        for (const LockType lock : PlotLocks) LockUtils::CloseGameExtension(lock);
    }

    static std::vector<LockType> OpenPlotLocks() {
        std::vector<LockType> open;
        std::ranges::copy_if(PlotLocks, std::back_inserter(open), LockUtils::IsAvailable);
        return open;
    }

    // The floor exists only in the message and is not stored, so just the listeners learn of the
    // upgrade.
    static void Upgrade(int number, int level, LocationType place = LocationType::City) {
        const auto floor = std::make_shared<Robbery>();
        floor->LocationType = place;
        floor->Number = number;
        floor->Level = level;
        Messenger::Broadcast(MessageKeys::UpgradePurchased, Bundle().Set(MessageKeys::WorkplaceValue, floor));
    }
};

TEST_F(LocksTest, UpgradesOpenLocksAtOnceOrWhenTheLastDialogCloses) {
    struct Case {
        int floor;
        int level;
        std::vector<LockType> atOnce;
        std::vector<LockType> inTheEnd;
    };
    // `atOnce` is read while the shop is open and `inTheEnd` after it closes. For floor 4 at level
    // 2, Runner opens immediately and Map joins it on closing.
    const Case cases[] = {
        {1, 9, {}, {}},
        {1, 10, {}, {SpeedUp}},
        {4, 2, {Runner}, {Map, Runner}},
        {4, 4, {Map, CityScene}, {Map, CityScene}},
    };
    for (const Case& c : cases) {
        ClosePlotLocks();
        // The governor's news of the last case is put away first: while it stands, a tap beside it does only that.
        if (game.CanTap("Governor/Stand/Card/Close")) Press("Governor/Stand/Card/Close");
        Press("BottomBar/Shop");
        // A high level in the village comes first and must open nothing, which shows that the
        // place counts as well as the floor and level.
        Upgrade(c.floor, 50, LocationType::Village);
        Upgrade(c.floor, c.level);
        EXPECT_EQ(OpenPlotLocks(), c.atOnce);
        Press("Close");
        EXPECT_EQ(OpenPlotLocks(), c.inTheEnd);
    }

    Press("Governor/Stand/Card/Close");
    Press("BottomBar/Shop");
    Upgrade(1, 10);
    // Replaces the upgrade that is waiting for the dialog to close, so SpeedUp, which floor 1 at
    // level 10 opens on its own, is absent below.
    Upgrade(5, 10);
    Press("Close");
    EXPECT_THAT(OpenPlotLocks(), testing::ElementsAre(Map, Bank, CityScene)) << "only the later of two is kept";
}

TEST_F(LocksTest, TheStartCatchesUpWithTheWalletTheChestsAndTheFloors) {
    ClosePlotLocks();
    ChestUtils::AddChests(ChestType::GOLD, 1);
    // Brings the cash to exactly 49, whatever it was. One more makes 50 and opens FirstUpgrade
    // without a relaunch.
    PlayerState::AppendMoneyCount(49 - Cash());
    Relaunch();
    EXPECT_THAT(OpenPlotLocks(), testing::ElementsAre(Chests));
    PlayerState::AppendMoneyCount(1);
    EXPECT_TRUE(LockUtils::IsAvailable(FirstUpgrade));

    Syndicate::Found(LocationType::City, 7);
    const auto sixth = Store().GetRobberyWorkplace(LocationType::City, 6);
    sixth->Level = 10;
    // Stored before the relaunch, because the start works from the saved floors.
    Store().Set(sixth);
    Relaunch();
    EXPECT_THAT(OpenPlotLocks(), testing::ElementsAre(Map, FirstUpgrade, Chests, EscapeGame, DailyTasks, Runner));
}

TEST_F(LocksTest, ButtonsFollowTheirLocksAndLocksFollowTheStore) {
    LockUtils::CloseGameExtension(EnableButtonChest);
    Press("BottomBar/Chests");
    EXPECT_FALSE(Dialogs().HasActiveDialog());
    EXPECT_FALSE(game.Sees("Events/Laboratory"));

    LockUtils::OpenGameExtension(EnableButtonChest);
    game.Wait(0.5);
    Press("Events/Laboratory");
    EXPECT_TRUE(Dialogs().HasActiveDialog());

    // The copy is taken before the store is cleared, and applying it must bring the open locks
    // back.
    const auto saved = Store().GetData();
    Store().Clear();
    EXPECT_THAT(OpenPlotLocks(), testing::IsEmpty());
    Store().ApplyData(saved);
    EXPECT_TRUE(LockUtils::IsAvailable(Map));
}

} // namespace

} // namespace Vorsa
