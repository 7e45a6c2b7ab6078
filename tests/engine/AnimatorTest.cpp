/*
 * Plays short clips on a box with a lid and checks poses together with the order of reports. The
 * fixture's listeners write signal names, and "end" for a completion, into one list, so that
 * events and completions can be compared in sequence. Tests set the speed or seek, then let frames
 * pass.
 */
#include "engine/figure/Animator.h"

#include "engine/ui/Group.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator.Signalled.Add(&box, [this](std::string_view name) { heard.emplace_back(name); });
        animator.Completed.Add(&box, [this](std::string_view) { heard.emplace_back("end"); });
    }

    Node& box = Make(R"(
Group: {}
Animator:
  play: open
  clips:
    open:
      length: 1
      nodes:
        .: {alpha: [0, 1], ease: Linear}
        Lid: {rotation: [10, 90], active: {0: true, 0.9: false}, ease: Linear}
      events: {0: shut, 0.5: ajar, 1: wide}
    rattle: {length: 0.1, loop: true, events: {0.05: tick}}
children:
  - {name: Lid}
)");
    Animator& animator = box.Require<Animator>();
    Node& lid = *box.Find("Lid");
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, HoldsItsFirstFrameAtSpeedZeroThenPlaysToTheEnd) {
    animator.speed = 0;
    Wait(1);
    EXPECT_FLOAT_EQ(lid.Rotation(), 10);
    EXPECT_THAT(heard, IsEmpty());

    animator.speed = 1;
    Wait(2);
    EXPECT_FLOAT_EQ(box.Require<Group>().alpha, 1);
    EXPECT_FALSE(lid.IsActive());
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT(heard, ElementsAre("shut", "ajar", "wide", "end"));
}

TEST_F(AnimatorTest, SeeksInSilenceAndPlaysBackwards) {
    animator.Seek(0.75f);
    // Three quarters of the way from 10 to 90: 10 + 0.75 * 80 = 70.
    EXPECT_FLOAT_EQ(lid.Rotation(), 70);
    // Fast enough to cross the whole clip backwards at once. The start at 0.75 lies before "wide",
    // so that event is not passed.
    animator.speed = -600;
    Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("ajar", "shut", "end"));
    EXPECT_FLOAT_EQ(lid.Rotation(), 10);
}

TEST_F(AnimatorTest, ALoopReportsEveryLapUntilAListenerStopsIt) {
    animator.Signalled.Add(&box, [this](std::string_view) {
        // Runs after the fixture's listener has stored the tick, so the third tick makes five
        // entries and stops the lap before its "end".
        if (heard.size() == 5) animator.Stop();
    });
    animator.Play("rattle");
    animator.speed = 60;
    Frame();
    EXPECT_THAT(heard, ElementsAre("tick", "end", "tick", "end", "tick"));
}

} // namespace
} // namespace Vorsa
