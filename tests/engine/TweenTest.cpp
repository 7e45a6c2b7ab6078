/*
 * Moves one node by tweens, sequences and paths, and compares its position and the callbacks heard
 * with values worked out by hand. Frames are often far longer than the tween, since a large step
 * must report the same events in the same order as many small ones. Callbacks push numbers into a
 * shared list, which tests that run several rounds clear themselves.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;

class Tweening : public EngineTest {
protected:
    // The path is 4 units long and takes 4 seconds, so it runs at one unit a second although its
    // last leg is twice as long. KeepAlive leaves it usable after it reaches its end.
    Tween Lift() { return Tweens::Path(node, {{0, 0}, {0, -1}, {0, -2}, {0, -4}}, 4).KeepAlive(); }

    Node& node = Node::Create("mover");
    std::vector<int> heard;
};

TEST_F(Tweening, StartsFromWhereItFirstMovesAndFollowsItsTimeScale) {
    const Tween tween = Tweens::LocalMoveX(node, 12, 4).SetEase(Ease::Linear).SetDelay(1);
    node.SetAt({4, 7});
    Frame(2);
    // The start is read once the delay is over, so it is 4 and not 0. One second of moving at (12
    // - 4) / 4 = 2 gives 6; at double time scale the next second adds 4.
    EXPECT_EQ(node.At(), glm::vec2(6, 7));
    Tweens::SetTimeScale(node, 2);
    Frame(1);
    EXPECT_EQ(node.At().x, 10);
    Frame(100);
    EXPECT_EQ(node.At().x, 12);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweening, ACompletionMayKillAllAndStartAnew) {
    Tweens::Delay(node, 1, [&] {
        heard.push_back(1);
        // The second delay is due in this same frame, but is killed before it reports. The one
        // started here waits for a later frame, although 5 seconds would cover it.
        Tweens::KillAll();
        Tweens::Delay(node, 1, [&] { heard.push_back(3); });
    });
    Tweens::Delay(node, 1, [&] { heard.push_back(2); });
    Frame(5);
    EXPECT_THAT(heard, ElementsAre(1));
    Frame(5);
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(Tweening, ALoopedSequenceReportsEverythingOnceAtAnyStep) {
    for (const float step : {0.01f, 0.7f, 50.0f}) {
        heard.clear();
        node.SetAt({0, 0});
        Tweens::Sequence(node)
            .AppendCallback([&] { heard.push_back(0); })
            .Append(Tweens::LocalMoveX(node, 1, 1).OnComplete([&] { heard.push_back(1); }))
            .Append(Tweens::LocalMoveX(node, 3, 1))
            .AppendCallback([&] { heard.push_back(static_cast<int>(node.At().x)); })
            .SetLoops(2)
            .OnComplete([&] { heard.push_back(9); });
        for (int frame = 0; frame < 500; ++frame) Frame(frame < 10 ? step : 0.01f);
        EXPECT_THAT(heard, ElementsAre(0, 1, 3, 0, 1, 3, 9)) << step;
    }
}

TEST_F(Tweening, AYoyoSequenceComesBack) {
    Tweens::Sequence(node)
        .Append(Tweens::LocalMoveX(node, 2, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    // Out and back take a second each at 2 units a second. At 2.25 seconds the third leg has run
    // 0.25, hence 0.5; at 3.0 the node is at the far end.
    for (const float expected : {1.5f, 1.0f, 0.5f, 2.0f, 0.5f}) {
        Frame(0.75f);
        EXPECT_FLOAT_EQ(node.At().x, expected);
    }
}

TEST_F(Tweening, APathStopsExactlyWhereItIsPausedAndGoesOnFromThere) {
    const Tween lift = Lift();
    lift.OnWaypoint([&](int index) {
        heard.push_back(index);
        if (index == 2) lift.Pause();
    });
    // The pause drops the rest of the 100 seconds, so the node stands on waypoint 2 and not beyond
    // it.
    Frame(100);
    Frame(100);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
    EXPECT_EQ(node.Position(), glm::vec2(0, -2));
    lift.Play();
    Frame(1);
    EXPECT_EQ(node.Position(), glm::vec2(0, -3));
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
}

TEST_F(Tweening, APathTurnedAtAnyPointReportsTheRewindOnce) {
    // Here -1 stands for the rewind. Turned at waypoint 0, the path doesn't report that point a
    // second time.
    const std::vector<std::vector<int>> journeys{
        {0, -1}, {0, 1, 0, -1}, {0, 1, 2, 1, 0, -1}, {0, 1, 2, 3, 2, 1, 0, -1}};
    for (int turn = 0; turn < 4; ++turn) {
        heard.clear();
        const Tween lift = Lift();
        lift.OnRewind([&] { heard.push_back(-1); }).OnWaypoint([&](int index) {
            heard.push_back(index);
            if (index == turn) lift.PlayBackwards();
        });
        Wait(10);
        EXPECT_EQ(heard, journeys[static_cast<size_t>(turn)]);
        EXPECT_EQ(node.Position(), glm::vec2(0, 0));
        // A path kept alive would otherwise last into the next round and move the same node.
        lift.Kill();
    }
}

} // namespace
} // namespace Vorsa
