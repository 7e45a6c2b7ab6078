/*
 * Plays a twelve-floor city to check the themed floors 2 to 11: which theme each has, when its
 * bags arrive and how its pace answers managers and bonuses. The fixture builds the city, and the
 * tests change floors through their controllers and then let game time run. Bags are read as the
 * floor's stored amount divided by its capacity, and pace as the time between two rises of that
 * amount.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/figure/Figure.h"
#include "location/premium/PremiumAccompliceController.h"
#include "location/workers/RobberController.h"
#include "support/CityTest.h"

namespace Vorsa {
namespace {

constexpr size_t LastFloor = 11;
/// Longer than any theme's cycle at level 1.
constexpr double LongestCycle = 7.2;

class PremiumFloorsTest : public CityTest {
protected:
    // One floor more than the themed range, so that the floor above it can be checked to have no
    // theme.
    PremiumFloorsTest() { BuildCity(game, {.floors = LastFloor + 1}); }

    // Themes count from 1 on floor 2, so theme 10 stands on floor 11.
    static size_t FloorOf(PremiumType theme) { return static_cast<size_t>(theme) + 1; }
    static void ForEachFloor(const std::function<void(RobberyController&)>& action) {
        for (size_t number = 2; number <= LastFloor; ++number) {
            SCOPED_TRACE("floor " + std::to_string(number));
            action(Floor(number));
        }
    }
    static std::shared_ptr<Manager> MakeManager(ManagerBonusType skill = ManagerBonusType::Moving, float value = 0) {
        const auto manager =
            GameBalance::BuyManager(City().GetLocation(), ManagerViewType::Manger1, "name_1", "history_1", false);
        // The bought manager's own bonus is overwritten. With the default value of 0 he is the
        // plain manager against whom pace is measured.
        manager->BonusType = skill;
        manager->BonusValue = value;
        return manager;
    }
    static std::shared_ptr<Bonus> SpeedBonus(float ratio) {
        auto bonus = std::make_shared<Bonus>();
        bonus->SpeedRatio = ratio;
        return bonus;
    }
    static double BagsOn(RobberyController& floor) { return Bag(floor) / floor.GetWorkplace()->Capacity; }

    double SecondsToNextBag(RobberyController& floor) {
        const double before = Bag(floor);
        return WaitFor([&] { return Bag(floor) > before; });
    }
    /// Of a whole cycle, after the one that the last change fell into.
    double CycleSeconds(RobberyController& floor) {
        // The first bag may end a cycle begun under the old settings, and the second marks a clean
        // start. Only the time from the second to the third is returned.
        SecondsToNextBag(floor);
        SecondsToNextBag(floor);
        return SecondsToNextBag(floor);
    }
};

TEST_F(PremiumFloorsTest, FloorsTwoToElevenTakeTheThemesInOrderAndKeepThem) {
    for (int visit = 0; visit < 2; ++visit) {
        ForEachFloor([](RobberyController& floor) {
            EXPECT_EQ(floor.GetRobbery()->PremiumTypeNumber, floor.GetRobbery()->Number - 1);
            EXPECT_TRUE(floor.GetNode().GetInChildren<PremiumAccompliceController>());
        });
        EXPECT_EQ(Floor(1).GetRobbery()->PremiumTypeNumber, 0);
        EXPECT_EQ(Floor(LastFloor + 1).GetRobbery()->PremiumTypeNumber, 0);
        // The second visit reads the themes after a restart, so a theme held only in memory would
        // fail there.
        game.Relaunch();
        EnterCity(game);
    }
}

TEST_F(PremiumFloorsTest, WithoutAManagerATapFetchesOneBagOnceThePartnerHasMadeIt) {
    const auto tapAll = [] {
        ForEachFloor([](RobberyController& floor) { static_cast<PointerListener&>(Worker(floor)).OnPointerDown({}); });
    };
    const auto worksWithPartner = [](RobberyController& floor) {
        return &floor == &Floor(FloorOf(PremiumType::Room)) || &floor == &Floor(FloorOf(PremiumType::Dealer));
    };
    int announced = 0;
    Messenger::AddListener(MessageKeys::RobberBagDropped, &City(), [&](const Bundle&) { ++announced; });

    tapAll();
    game.Wait(2 * LongestCycle);
    // The first tap yields a bag on the two partner floors and none on the other eight, which are
    // one bag behind from then on.
    ForEachFloor([&](RobberyController& floor) { EXPECT_EQ(BagsOn(floor), worksWithPartner(floor) ? 1 : 0); });
    tapAll();
    game.Wait(2 * LongestCycle);
    ForEachFloor([&](RobberyController& floor) {
        EXPECT_EQ(BagsOn(floor), worksWithPartner(floor) ? 2 : 1);
        EXPECT_EQ(Worker(floor).Load(), 0);
    });
    // Eight floors with one bag and two floors with two make 8 + 4 = 12 drops.
    EXPECT_EQ(announced, 12);
}

TEST_F(PremiumFloorsTest, EveryFloorKeepsPayingThroughChangesInMidCycleAndReturnsToItsPace) {
    const auto plain = MakeManager();
    const std::shared_ptr<Manager> managers[] = {MakeManager(ManagerBonusType::Moving, 9), nullptr, plain,
                                                 MakeManager(ManagerBonusType::BagActionBonus, 9),
                                                 MakeManager(ManagerBonusType::RobberySpeed, 2)};
    const auto bonus = SpeedBonus(50);
    // The waits run from 0.1 to 1.94 seconds, well short of a cycle of about 6, so changes land
    // inside cycles. Managers repeat every 5 steps, the speed-up every 7 and the bonus every 12,
    // which keeps the combinations shifting.
    for (size_t step = 0; step < 60; ++step) {
        ForEachFloor([&](RobberyController& floor) {
            floor.SetManager(managers[step % std::size(managers)]);
            if (step % 12 == 7) floor.SetBonus({bonus});
            if (step % 12 == 8) floor.UnsetBonus(bonus);
        });
        City().SetSpeedUpActive(step % 7 == 3);
        game.Wait(0.1 + 0.23 * static_cast<double>(step % 9));
    }

    // Step 59 leaves the speed-up on, since 59 % 7 is 3. The bonus is already gone, last removed
    // at step 56.
    City().SetSpeedUpActive(false);
    ForEachFloor([&](RobberyController& floor) { floor.SetManager(plain); });
    ForEachFloor([&](RobberyController& floor) { EXPECT_NEAR(CycleSeconds(floor), 6, 1); });
}

TEST_F(PremiumFloorsTest, APartnerFollowsTheLastRemainingBonusAndItsManager) {
    // The boxers' work is all of the cycle but the robber's walk out.
    RobberyController& ring = Floor(FloorOf(PremiumType::Boxin));
    const PremiumFloor& entry = City().GetPremiumFloorsSetup()->PremiumFloorsData[size_t(PremiumType::Boxin)];
    // The two speeds combine differently. With bonuses of 2 and 4 the robber walks at their
    // product, 8, while the partner works at the last one's 4. A RobberySpeed manager of 0.5
    // raises the partner alone, to 1.5.
    const auto expectCycle = [&](double robberSpeed, double partnerSpeed) {
        EXPECT_NEAR(CycleSeconds(ring), entry.MoveDuration / robberSpeed + entry.RobberyDuration / partnerSpeed, 0.1);
    };
    ring.SetManager(MakeManager(ManagerBonusType::RobberySpeed, 0.5f));
    expectCycle(1, 1.5);

    ring.SetManager(MakeManager());
    const BonusList bonuses{SpeedBonus(2), SpeedBonus(4)};
    ring.SetBonus(bonuses);
    expectCycle(8, 4);
    ring.UnsetBonus(bonuses[1]);
    expectCycle(2, 2);
    ring.UnsetBonus(bonuses[0]);
    expectCycle(1, 1);
}

TEST_F(PremiumFloorsTest, TheHostageFinishesHisWorkThroughAChangeOfManager) {
    RobberyController& room = Floor(FloorOf(PremiumType::Room));
    const Figure& hostage = *room.GetNode().GetInChildren<PremiumAccompliceController>()->Get<Figure>();
    room.SetManager(MakeManager());
    WaitFor([&] { return hostage.CurrentClip() == "torment"; });
    // The manager leaves in mid-clip. The bag in the making must still arrive, and no second one
    // may follow.
    room.SetManager(nullptr);
    game.Wait(2 * LongestCycle);
    EXPECT_EQ(BagsOn(room), 1);
}

} // namespace
} // namespace Vorsa
