/*
 * Plays the City scene through the game harness and checks that its money adds up. One test builds
 * the City up from a new save, earning each price before paying it, then compares passive income
 * and the state kept through a relaunch. The other keeps a running total of its own and holds it
 * against the wallet, the bags and the carried loads after each round of waits, absences and scene
 * changes. Prices and positions are read from the live game just before they are used.
 */
#include "economy/income/IncomeUtils.h"
#include "economy/setup/SettingsHolder.h"
#include "support/CityTest.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

/// Plays the City with a finger only. It reads the game's state to decide what to do, and never changes it.
class CityPlayTest : public CityTest {
protected:
    // The order is fixed: roof, lift, then the floors as the City lists them. Standing() reports
    // in this order and the first test compares its lines by position.
    static std::vector<WorkplaceController*> Workplaces() {
        std::vector<WorkplaceController*> all{&Roof(), &Lift()};
        for (const auto& floor : City().RobberyControllers()) all.push_back(floor.Get());
        return all;
    }

    /// Waits for a passing robber or an opening dialog to get out of the way.
    void Tap(const std::string& target) {
        // Gives the target up to 50 waits of 0.1, five seconds in all. After that the tap is made
        // regardless, so a target that stays covered is left to game.Tap.
        for (int tries = 0; tries < 50 && !game.CanTap(target); ++tries) game.Wait(0.1);
        game.Tap(target);
        game.Wait(0.5);
    }

    void CloseDialogs() {
        while (VorsaDialogsContainer::Current().HasActiveDialog()) Tap("Close");
    }

    /// Keeps the workers without a manager going until the wallet holds the sum.
    void Earn(double sum) {
        // Each pass lasts one second of game time, so a sum out of reach fails after 10,800 passes
        // instead of looping for ever. ASSERT_LT returns from Earn alone; the calling step still
        // goes on.
        for (int seconds = 0; PlayerState::GetMoneyCount() < sum; ++seconds) {
            ASSERT_LT(seconds, 3 * 3600) << "for " << sum;
            for (const WorkplaceController* workplace : Workplaces()) {
                const std::string worker = Worker(*workplace).GetNode().Path();
                // Managed workplaces are left alone, and a worker already on its way or covered by
                // something gets another chance in the next pass.
                if (!workplace->GetManager() && !Worker(*workplace).InTransit() && game.CanTap(worker))
                    game.Tap(worker);
            }
            game.Wait(1);
        }
    }

    // The drag is as long as the node's y on the screen, so a node at 0 stays where it is. The
    // wait lets the scrolling settle before the next tap.
    void ScrollTo(const Node& node) {
        const float distance = node.ScreenPosition().y;
        game.Drag("700 640", {0, distance}, 1.5);
        game.Wait(2);
    }

    void BuyFloor() {
        // The price depends on the number of the floor to come: with two floors standing, it is
        // that of floor 3.
        Earn(GameBalance::GetWorkplacePrice(City().GetLocationData().RobberySetup, City().RobberiesCount() + 1));
        ScrollTo(*City().GetNode().Find("BuyBoard"));
        game.Drag("BuyBoard/Track/Handle", {-220, 0}, 0.3);
        game.Wait(1);
        CloseDialogs();
    }

    void Hire(const WorkplaceController& workplace) {
        // The price is asked of the location, not of the workplace, so it must be read again
        // before each hire.
        Earn(GameBalance::GetNextManagerPrice(City().GetLocationData(), *City().GetLocation()));
        ScrollTo(workplace.GetNode());
        Tap(workplace.GetNode().Name() + "/Body/Manager/Button");
        Tap("Confirm");
        CloseDialogs();
    }

    void Upgrade(const WorkplaceController& workplace, int levels) {
        // The sum for all levels is earned first, because the loop below buys them one tap at a
        // time without earning in between.
        Earn(GameBalance::GetCalculatedUpgradeInfo(workplace.GetWorkplaceSetup(), *workplace.GetWorkplace(), levels)
                 .Price);
        ScrollTo(workplace.GetNode());
        Tap(workplace.GetNode().Name() + "/Body/UpgradeSign");
        for (int level = 0; level < levels; ++level) Tap("Buy");
        CloseDialogs();
    }

    static std::vector<std::string> Standing() {
        std::vector<std::string> lines;
        for (const WorkplaceController* workplace : Workplaces())
            lines.push_back(fmt::format("{} at {} under {}", workplace->GetNode().Name(),
                                        workplace->GetWorkplace()->Level,
                                        workplace->GetManager() ? workplace->GetManager()->NameKey : "nobody"));
        return lines;
    }
};

TEST_F(CityPlayTest, FromANewSaveToThreeManagedFloorsAndBackAfterAnHour) {
    BuyFloor();
    Hire(Floor(1));
    Hire(Lift());
    Hire(Roof());
    // Upgrades come before the new floor, so a floor misses the round in which it is built. Roof,
    // lift and Floor1 get 8 levels twice, 1 + 16 = 17; Floor2 gets them once, 1 + 8 = 9; Floor3
    // has only the single upgrade after the loop, 2.
    for (size_t number = 2; number <= 3; ++number) {
        for (const WorkplaceController* workplace : Workplaces()) Upgrade(*workplace, 8);
        BuyFloor();
        Hire(Floor(number));
    }
    Upgrade(Floor(3), 1);
    const auto standing = Standing();
    using testing::StartsWith;
    EXPECT_THAT(standing,
                testing::ElementsAre(StartsWith("Delivering at 17 under name_"),
                                     StartsWith("Collecting at 17 under name_"), StartsWith("Floor1 at 17 under name_"),
                                     StartsWith("Floor2 at 9 under name_"), StartsWith("Floor3 at 2 under name_")));

    // A delivery raises the wallet and TotalIncomes alike, so the difference shows only other
    // money, even while the managed City keeps working.
    const auto notFromDeliveries = [] { return PlayerState::GetMoneyCount() - City().GetLocation()->TotalIncomes; };
    const double before = notFromDeliveries();
    game.Away(3600);
    Tap("Collect");
    EXPECT_NEAR(notFromDeliveries() - before,
                IncomeUtils::GetPassiveIncome(TicksPerHour, *VorsaContext::SettingsHolder().LocationDataContainer), 1);

    const double collected = notFromDeliveries();
    // Without this, a passive income of nearly nothing would satisfy the comparison above.
    EXPECT_GT(collected, before + 100);
    game.Relaunch();
    EnterCity(game);
    EXPECT_EQ(Standing(), standing);
    EXPECT_NEAR(notFromDeliveries(), collected, 1e-3);
}

TEST_F(CityPlayTest, NoCoinIsLostOrMadeByPausesRestartsAndSceneChanges) {
    BuildCity(game, {.floors = 3, .level = 12, .managed = true});
    // Loads of the robbers on the floors are left out here; their money enters the expected total
    // when they drop it or when the scene ends.
    const auto accountedFor = [] {
        double sum = PlayerState::GetMoneyCount();
        for (const WorkplaceController* workplace : Workplaces()) sum += Bag(*workplace);
        return sum + Worker(Lift()).Load() + Worker(Roof()).Load();
    };
    double expected = accountedFor();
    // The handlers belong to the robbers of the current scene, so they have to be set again after
    // each journey.
    const auto countDrops = [&] {
        for (const auto& floor : City().RobberyControllers())
            for (const auto& robber : floor->Workers())
                robber->SetMoveCompletedHandler(robber.Get(), [&](double money) { expected += money; });
    };
    // What the robbers carry when the scene ends is put into their bags when it is next set up.
    const auto leaveAndReturn = [&](const std::function<void()>& journey) {
        for (const auto& floor : City().RobberyControllers())
            for (const auto& robber : floor->Workers()) expected += robber->Load();
        journey();
        countDrops();
    };

    countDrops();
    // The remainders by 3 and 4 pair every kind of journey with and without an absence, and the
    // uneven waits catch the workers at different points of their way. Rounds divisible by 3 make
    // no journey.
    for (int round = 0; round < 24; ++round) {
        game.Wait(2 + 0.37 * round);
        if (round % 4 != 1) game.Away(1);
        game.Wait(0.61 * (round % 5));
        if (round % 3 == 1) leaveAndReturn([&] { game.Relaunch(), EnterCity(game); });
        if (round % 3 == 2) leaveAndReturn([&] { game.LoadScene("MapScene"), game.LoadScene("MainScene"); });
        // The tolerance grows with the sum and allows for rounding only.
        ASSERT_NEAR(accountedFor(), expected, expected * 1e-12) << "in round " << round;
    }
    // Shows that money really moved; a City standing still would balance too.
    EXPECT_GT(City().GetLocation()->TotalIncomes, 0);
}

} // namespace
} // namespace Vorsa
