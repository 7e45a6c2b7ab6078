/*
 * Runs particle systems and a trail through simulated time and counts what is alive. The tests
 * choose lifetimes and waits so that the count depends on one rule at a time.
 */
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ARunEmitsItsRateAndEveryBurstHoweverLongTheFrames) {
    for (const float frame : {1.0f / 60, 0.3f}) {
        Node& node = Make(
            "Particles: {pictures: [Kit/white], life: 10, rate: 20.5, bursts: [{count: 5}, {time: 0.9, count: 2, cycles: 3, interval: 0.2}]}");
        for (float time = 0; time < 2; time += frame) Frame(frame);
        // The rate gives 20 whole particles, the first burst 5 and the second 3 cycles of 2. With
        // a life of 10 none has died after about 2 seconds.
        EXPECT_EQ(node.Require<Particles>().Count(), 20U + 5 + 6) << frame;
    }
}

TEST_F(ParticlesTest, AStoppedLoopDiesOutAndLeavesTheGamesDiceAlone) {
    Random::Seed(7);
    const double firstRoll = Random::Value();
    // Seeding again rewinds the sequence, so the last check fails if the particles drew a number
    // from it.
    Random::Seed(7);

    const Ref node(&Make(
        "Particles: {pictures: [Kit/white], loop: true, rate: 500, maxCount: 30, speed: [1, 9], destroyWhenDone: true}"));
    Wait(2.5f);
    EXPECT_EQ(node->Require<Particles>().Count(), 30U);
    node->Require<Particles>().Stop();
    Wait(1.1f);
    EXPECT_FALSE(node);
    EXPECT_EQ(Random::Value(), firstRoll);
}

TEST_F(ParticlesTest, ATrailKeepsOnlyItsLastMoments) {
    Node& node = Make("Trail: {picture: Kit/white, time: 0.5, step: 10}");
    auto& trail = node.Require<Trail>();
    Tweens::MoveX(node, 60, 3).SetEase(Ease::Linear);
    Wait(2);
    EXPECT_NEAR(static_cast<double>(trail.PointCount()), 31, 2);
    trail.emitting = false;
    // The tween still runs at 2.6 of its 3 seconds, so the trail empties although its node keeps
    // moving.
    Wait(0.6f);
    EXPECT_EQ(trail.PointCount(), 0U);
}

} // namespace

} // namespace Vorsa
