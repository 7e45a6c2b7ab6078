/*
 * Plays the city's money chain from robbers on the floors through the collector in the lift to the
 * delivery men on the roof, and checks what reaches each bag and finally the wallet. Tests build a
 * city, start a worker by a tap, a message or a direct call, and let simulated time run until a
 * condition holds. Bags are compared with exact sums, walks with a small tolerance. Several tests
 * reload the scene or relaunch mid-walk, so they depend on both the live workplaces and the stored
 * data.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/figure/Figure.h"
#include "location/workers/RobberController.h"
#include "support/CityTest.h"

namespace Vorsa {
namespace {

/// Each step of a cycle may end up to a frame late.
constexpr double Slack = 0.15;

class ChainTest : public CityTest {
protected:
    // Stores the workplace after changing its bag, so that the live amount and the saved one
    // agree.
    static void Fill(WorkplaceController& workplace, double money) {
        Bag(workplace) = money;
        VorsaContext::DataHelper().Set(workplace.GetWorkplace());
    }
    // Credits exactly the calculated price before buying, so the upgrade is affordable whatever
    // the wallet holds.
    static void Upgrade(WorkplaceController& workplace, int64_t levels) {
        auto upgrade =
            GameBalance::GetCalculatedUpgradeInfo(workplace.GetWorkplaceSetup(), *workplace.GetWorkplace(), levels);
        PlayerState::AppendMoneyCount(upgrade.Price);
        workplace.OnBuyUpgradeClicked(upgrade);
    }
    // Measures from the call until the first worker is at rest. The walk must have begun, since an
    // idle worker already meets the condition.
    double TripSeconds(const WorkplaceController& workplace) {
        return WaitFor([&] { return !Worker(workplace).InTransit(); });
    }
};

TEST_F(ChainTest, ATapMakesOneCycleAndASecondTapHurriesTheWalk) {
    BuildCity(game, {.floors = 1});
    const double cycle = Floor(1).FirstRobber().GetWorkCycleDuration();
    game.Tap("Robber");
    const double plain = TripSeconds(Floor(1));
    EXPECT_NEAR(plain, cycle, Slack);
    // This floor has no manager, so two more cycles must add nothing. A robber who set off again
    // by himself would leave more than one capacity in the bag.
    game.Wait(2 * cycle);
    EXPECT_EQ(Bag(Floor(1)), Floor(1).GetWorkplace()->Capacity);

    // The second tap lands during the walk and takes half of MoveDuration off the trip: a
    // MoveDuration of 4 s would save 2 s.
    game.Tap("Robber");
    game.Tap("Robber");
    EXPECT_NEAR(TripSeconds(Floor(1)), plain - Floor(1).GetWorkplaceSetup().MoveDuration / 2, Slack);
}

TEST_F(ChainTest, TheBanksRobberStepsThroughTheDoorBothWaysAndIsSeenWithHisLoot) {
    BuildCity(game, {.floors = 1});
    Node& vault = Template(PerRun<ContentLibrary>().Define("vault", R"(
children:
  - {name: Start}
  - {name: Door, at: [2, 0]}
  - {name: End, at: [4, 0]}
  - {name: Thief, Figure: {figure: Figures/Robber}, BankRobberController: {_slots: [bag]}}
)"))
                      .Instantiate();
    auto& robber = vault.Find("Thief")->Require<RobberController>();
    const auto& figure = *robber.Get<Figure>();
    robber.Setup(Floor(1).GetWorkplaceSetup(), Floor(1).GetWorkplace());
    robber.SetPoints(*vault.Find("Start"), *vault.Find("End"), vault.Find("Door"));
    int trips = 0;
    // Counts a finished move only if it brought money, as the comparison adds 1 or 0.
    robber.SetMoveCompletedHandler(&robber, [&](double money) { trips += money > 0; });
    // Automatic work lets the second trip follow without another MakeMove.
    robber.SetAutoActive(true);
    robber.MakeMove(false);

    // The door stands at x = 2 and its clip starts one unit before it on either side: at 1 on the
    // way out, at 3 on the way back. Waiting for the trip count at the end keeps the next pass
    // from matching the same walk.
    for (int trip = 1; trip <= 2; ++trip) {
        WaitFor([&] { return figure.CurrentClip() == "walk_door_right"; });
        EXPECT_NEAR(robber.GetNode().Position().x, 1, 0.1);
        EXPECT_FALSE(figure.ShownIn("bag"));
        WaitFor([&] { return figure.CurrentClip() == "walk_bag_door_left"; });
        EXPECT_NEAR(robber.GetNode().Position().x, 3, 0.1);
        EXPECT_TRUE(figure.ShownIn("bag"));
        WaitFor([&] { return trips == trip; });
    }
}

TEST_F(ChainTest, TheCollectorTakesWhatFitsAndTurnsBackAsSoonAsHeCan) {
    BuildCity(game, {.floors = 4});
    Lift().GetWorkplace()->Capacity = 100;
    struct Trip {
        std::array<double, 4> before, after;
        size_t lowestFloor;
    };
    // With a capacity of 100, the first trip takes 50 from floor 1 and 50 of the 70 on floor 3,
    // then turns back full and leaves floor 4 its 5. The second stops at floor 2 because nothing
    // lies deeper, the third collects 1 from each of four floors, and the last finds no money and
    // does not descend.
    const Trip trips[] = {
        {{50, 0, 70, 5}, {0, 0, 20, 5}, 3}, {{0, 30, 0, 0}, {}, 2}, {{1, 1, 1, 1}, {}, 4}, {{}, {}, 0}};
    for (const Trip& trip : trips) {
        // The lift's bag is not emptied between trips, so the expected sum starts from what it
        // already holds.
        double expected = Bag(Lift());
        for (size_t i = 0; i < 4; ++i) {
            Fill(Floor(i + 1), trip.before[i]);
            expected += trip.before[i] - trip.after[i];
        }
        game.Tap("Collector");
        float lowest = 0;
        // The depth has to be sampled during the wait, because the collector is back at the top
        // when it ends. Floors lie at negative y, so the minimum is the deepest point.
        WaitFor([&] {
            lowest = std::min(lowest, Worker(Lift()).GetNode().Position().y);
            return !Worker(Lift()).InTransit();
        });
        EXPECT_NEAR(lowest, -City().RobberyShift() * static_cast<float>(trip.lowestFloor), 1e-3f);
        EXPECT_EQ(Bag(Lift()), expected);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Bag(Floor(i + 1)), trip.after[i]);
    }
}

TEST_F(ChainTest, DeliveryMenLeaveInTurnAndPayWalletAndLocation) {
    BuildCity(game, {.managed = true});
    // Just the worker bonus is set, which makes three men at no cost to the wallet.
    Roof().OnBuyUpgradeClicked({.WorkersCountBonus = 2});
    // Two full loads and a half one, so the third man leaves with less than his capacity.
    const double money = 2.5 * Roof().GetWorkplace()->Capacity;
    Fill(Lift(), money);
    // Filling the lift directly bypasses the collector, so his message is sent by hand to start
    // the deliveries.
    Messenger::Broadcast(MessageKeys::CollectorBagDropped);
    EXPECT_TRUE(Worker(Roof(), 0).InTransit());
    // Each wait starts when the previous man has left, so 0.9 s is the gap between neighbours, not
    // the time since the message.
    EXPECT_NEAR(WaitFor([] { return Worker(Roof(), 1).InTransit(); }), 0.9, 0.04);
    EXPECT_NEAR(WaitFor([] { return Worker(Roof(), 2).InTransit(); }), 0.9, 0.04);

    game.Wait(10);
    EXPECT_DOUBLE_EQ(City().GetLocation()->TotalIncomes, money);
    EXPECT_DOUBLE_EQ(PlayerState::GetMoneyCount(), 10 + money);
}

TEST_F(ChainTest, ACarriedLoadIsPaidOnceWhateverInterruptsIt) {
    BuildCity(game, {.floors = 1});
    const double load = Floor(1).GetWorkplace()->Capacity;
    const std::function<void()> interruptions[] = {[&] { game.Relaunch(), EnterCity(game); },
                                                   [&] { game.LoadScene("MainScene"); },
                                                   [&] { game.Away(5), TripSeconds(Floor(1)); }};
    // Bags keep their money through the interruptions, so the expected amount grows to one, two
    // and then three loads. A lost load or one paid twice shows up at once.
    double expected = 0;
    for (const auto& interrupt : interruptions) {
        game.Tap("Robber");
        // The interruption must come after the pick-up, or there would be no carried load to
        // rescue.
        WaitFor([] { return Worker(Floor(1)).Load() > 0; });
        interrupt();
        expected += load;
        // What a crash now would leave behind for the next start.
        const std::string key = "Vorsa.App.Gameplay.Model.Workplaces.Robbery_1_0_worker_undelivered_load_";
        EXPECT_EQ(VorsaContext::DataHelper().GetDouble(key), 0);
        EXPECT_EQ(Bag(Floor(1)), expected);
    }
}

TEST_F(ChainTest, ALoadIsNotSavedOnceDroppedNorIntoAnotherGame) {
    BuildCity(game, {.floors = 1});
    game.Tap("Robber");
    // Picks the moment when the money is in the bag but the robber is still walking. Saving the
    // load as undelivered now would pay it again after the reload and leave two capacities.
    WaitFor([] { return Floor(1).HasBagMoney(); });
    ASSERT_TRUE(Worker(Floor(1)).InTransit());
    game.LoadScene("MainScene");
    EXPECT_EQ(Bag(Floor(1)), Floor(1).GetWorkplace()->Capacity);

    game.Tap("Robber");
    WaitFor([] { return Worker(Floor(1)).Load() > 0; });
    // Clears the store while a load is being carried. Leaving the scene must not write that load
    // back, or the new game would begin with the old one's money.
    VorsaContext::DataHelper().Clear();
    game.LoadScene("MainScene");
    EXPECT_EQ(VorsaContext::DataHelper().GetDouble(
                  "Vorsa.App.Gameplay.Model.Workplaces.Robbery_1_0_worker_undelivered_load_"),
              0);
}

TEST_F(ChainTest, ARobberAddedByAnUpgradeSharesTheBonusesThatStillRun) {
    BuildCity(game, {.floors = 1});
    const auto fast = std::make_shared<Bonus>();
    fast->SpeedRatio = 3;
    // A separate object with the same ratio, so removing it must leave the other bonus in force.
    const auto ended = std::make_shared<Bonus>(*fast);
    Floor(1).SetBonus({fast, ended});
    Floor(1).SetBonus({fast, ended});
    Floor(1).UnsetBonus(ended);

    Upgrade(Floor(1), 100);
    ASSERT_GT(Floor(1).Workers().size(), 1U);
    // A ratio of exactly 3 shows that setting the same list twice did not stack it, and that the
    // robbers added afterwards got it too.
    for (const auto& robber : Floor(1).Workers()) EXPECT_EQ(robber->Get<Figure>()->timeScale, 3);
}

TEST_F(ChainTest, AFullCrewStandsApartInTwoRowsTheDeeperOneBehind) {
    BuildCity(game, {.floors = 1});
    Upgrade(Floor(1), 399);
    game.Wait(0.1);
    const auto& crew = Floor(1).Workers();
    ASSERT_EQ(crew.size(), 6U);
    for (size_t i = 0; i < crew.size(); ++i)
        for (size_t j = i + 1; j < crew.size(); ++j) {
            const glm::vec2 heads =
                crew[i]->Get<Figure>()->BonePosition("head") - crew[j]->Get<Figure>()->BonePosition("head");
            EXPECT_GT(glm::length(heads), 0.35f) << "robbers " << i << " and " << j;
        }
    // Comparing the highest sibling index of the scaled-down row with the lowest of the other
    // proves the order for every pair: back indices 2, 3, 4 and front indices 5, 6, 7 give 4 < 5.
    size_t lastBehind = 0;
    size_t firstInFront = SIZE_MAX;
    for (const auto& robber : crew) {
        const size_t index = robber->GetNode().SiblingIndex();
        if (robber->GetNode().Scale().y < 1)
            lastBehind = std::max(lastBehind, index);
        else
            firstInFront = std::min(firstInFront, index);
    }
    EXPECT_LT(lastBehind, firstInFront) << "the deeper row is drawn first";
}

TEST_F(ChainTest, AWorkingCrewNeverHidesItsManager) {
    BuildCity(game, {.floors = 1, .managed = true});
    Upgrade(Floor(1), 399);
    // Checks 1200 single frames, since a passing robber might cover the button for only a moment.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        game.RunFrame();
        ASSERT_TRUE(game.CanTap("Floor1/Body/Manager/Button")) << "after " << frame << " frames";
    }
    game.Tap("Floor1/Body/Manager/Button");
    game.Wait(0.3);
    EXPECT_TRUE(game.Sees("dialog_managers_list/Frame/Close"));
}

TEST_F(ChainTest, TheAdvertsLevelIsFreeEvenWhenItCouldBePaid) {
    BuildCity(game, {.floors = 1});
    // The balance is kept after the credit, so that any charge for the level would show.
    const double money = PlayerState::AppendMoneyCount(1000);
    Floor(1).GrantLevelByAds();
    EXPECT_EQ(Floor(1).GetWorkplace()->Level, 2);
    EXPECT_EQ(PlayerState::GetMoneyCount(), money);
}

TEST_F(ChainTest, FloorsAreBoughtUpToTheLimitAndNeverLookLikeTheOneAbove) {
    City().BuyNewFloorForDiamonds(1);
    EXPECT_EQ(City().RobberiesCount(), 0);

    const int64_t limit = City().GetLocationData().MaxRobberyCount;
    PlayerState::AppendMoneyCount(1e300);
    // Runs one time more than the limit: with a limit of 30, the 31st call must buy nothing.
    for (int64_t i = 0; i <= limit; ++i) City().ShowBuyRobberyForMoneyDialog();
    ASSERT_EQ(City().RobberiesCount(), limit);
    EXPECT_EQ(VorsaContext::DataHelper().GetLong("location_robbery_numbers_purchasedcity"), limit);
    EXPECT_FALSE(City().GetNode().Find("BuyBoard")->IsActive());
    for (size_t number = 2; number <= static_cast<size_t>(limit); ++number)
        EXPECT_NE(Floor(number).GetRobbery()->SkinNumber, Floor(number - 1).GetRobbery()->SkinNumber);
}

TEST_F(ChainTest, FloorsStoredOutOfOrderStandInOrder) {
    // Written to the store in this order, the floors must be sorted by number when the scene
    // loads, since both the index and the depth follow from it.
    for (const int number : {3, 1, 2})
        GameBalance::BuyRobbery(City().GetLocationData(), number, City().GetWorkplacesViewSetup(), 99);
    game.LoadScene("MainScene");
    for (size_t number = 1; number <= 3; ++number) {
        EXPECT_EQ(Floor(number).GetRobbery()->Number, static_cast<int64_t>(number));
        EXPECT_FLOAT_EQ(Floor(number).GetNode().Position().y, -City().RobberyShift() * static_cast<float>(number));
    }
    EXPECT_EQ(PlayerState::GetMoneyCount(), 10) << "the first money is given once";
}

} // namespace
} // namespace Vorsa
