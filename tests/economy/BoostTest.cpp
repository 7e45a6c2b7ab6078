/*
 * Checks capacity boosts from the message that grants them to the rate in force, which is 1 when
 * no boost runs. Each source has its own timer, and the highest rate among those still running
 * applies.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/EconomyTest.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"

namespace Vorsa {

namespace {

using enum GlobalCapacityBoostType;

class BoostTest : public EconomyTest {
protected:
    static void Receive(GlobalCapacityBoostType source, int64_t seconds, double rate) {
        Messenger::Broadcast(MessageKeys::CapacityBoostReceived,
                             Bundle()
                                 .Set(MessageKeys::CapacityBoostKey, GlobalCapacityBoost(seconds, rate))
                                 .Set(MessageKeys::CapacityBoostTypeKey, source));
    }

    double RateAfter(double seconds) {
        game.GetClock().Advance(seconds);
        game.RunFrame();
        return GlobalCapacityBoostController::currentBoostRate();
    }
};

TEST_F(BoostTest, TheStrongestAppliesAndANewOneRestartsItsSource) {
    Receive(Roulette, 200, 10);
    Receive(Helicopter, 60, 50);
    EXPECT_EQ(RateAfter(30), 50);
    // Comes with 30 s left and restarts the timer at 60 s. Were the times added, 50 would still
    // apply 61 s later, where 10 is expected.
    Receive(Helicopter, 60, 50);
    EXPECT_EQ(RateAfter(59), 50);
    EXPECT_EQ(RateAfter(2), 10);
    EXPECT_EQ(RateAfter(110), 1);
}

TEST_F(BoostTest, SurvivesARelaunchAndAClockSetBack) {
    Receive(Helicopter, 600, 50);
    Relaunch(100);
    game.LoadScene("LogoScene");
    EXPECT_NEAR(static_cast<double>(GlobalCapacityBoostController::currentBoost().LeftoverDurationSecs()), 499, 1);
    EXPECT_EQ(RateAfter(-3600), 50);
    // Covers the hour taken back and then more than the roughly 499 s left.
    EXPECT_EQ(RateAfter(3600 + 501), 1);
}

} // namespace

} // namespace Vorsa
