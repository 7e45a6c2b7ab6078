/*
 * Pins down the order in which components, routines, timers, tweens, events and scene loads run,
 * and how content becomes nodes. Probe and the callbacks write lines into one journal per run, and
 * TakeNotes empties it, so an expectation covers what happened since the last one. Most tests
 * bring a probe to its running state first, then change something and compare the whole list,
 * which catches missing and surplus calls alike.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reached through PerRun, so that free functions, routines and probes can write to it without
// knowing the fixture.
struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) { PerRun<Journal>().lines.push_back(std::move(line)); }
std::vector<std::string> TakeNotes() { return std::exchange(PerRun<Journal>().lines, {}); }

class Probe : public Component {
public:
    std::function<void()> eachFrame;
    Ref<Probe> other;

private:
    void Tell(const std::string& step) const { Note(GetNode().Name() + " " + step); }
    void OnCreated() override { Tell("created"); }
    void OnEnabled() override { Tell("enabled"); }
    void OnStart() override { Tell("start"); }
    void OnFixedStep() override { Tell("fixed"); }
    void OnLateFrame() override { Tell("late"); }
    void OnDisabled() override { Tell("disabled"); }
    void OnDestroyed() override { Tell("destroyed"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Tell(focused ? "focus" : "blur"); }
    void OnFrame() override {
        Tell("frame");
        // Runs after the line is written, so a callback that throws or destroys the node still
        // leaves its "frame" note. Calling an empty std::function would throw, hence the check.
        if (eachFrame) eachFrame();
    }

    // Describing the field lets content set it by name, as in "Probe: {other: Leaf}"; eachFrame is
    // set from code.
    BOOST_DESCRIBE_CLASS(Probe, (Component), (other), (), ())
};

// Writes a number and then waits, after the last one too: Count(1, 2) takes two seconds, so a
// routine awaiting it goes on at second 2.
Routine Count(int from, int to) {
    for (int i = from; i <= to; ++i) {
        Note(std::to_string(i));
        co_await Seconds(1);
    }
}

Routine CountTwice() {
    co_await Count(1, 2);
    co_await Count(3, 4);
}

// Takes its arguments by value because the coroutine outlives the call that made it; references to
// temporaries would dangle.
Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Note(line);
}

class Scene : public EngineTest {
protected:
    Scene() { PerRun<TypeRegistry>().Add<Probe>(); }

    // The frame of zero length gets creation, enabling and start over with, and their notes are
    // thrown away. Other probes already running have that frame too, and their notes go with it.
    Probe& Started(const std::string& name) {
        Probe& probe = Node::Create(name).Add<Probe>();
        Frame(0);
        TakeNotes();
        return probe;
    }
};

TEST_F(Scene, LoadingCreatesThenEnablesThenStarts) {
    PerRun<ContentLibrary>().Define("Scenes/Test", R"(
        children:
          - {name: a, Probe: {}}
          - {name: off, active: false, Probe: {}}
          - {name: idle, Probe: {enabled: false}})");
    const Object owner;
    PerRun<Scenes>().Loaded.Add(&owner, [] { Note("loaded"); });
    PerRun<Scenes>().Load("Test");
    Frame(0);
    Frame(0);
    // Both probes are created before one is enabled. The one on the inactive node isn't even
    // created, and the disabled one gets no further than that.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("a created", "idle created", "a enabled", "loaded", "a start", "a frame", "a late"));

    engine.SetPaused(true);
    engine.SetFocused(true);
    // Gaining focus undoes the pause, in mirrored order: blur, pause, then resume, focus. The
    // disabled probe hears of it as well.
    EXPECT_THAT(TakeNotes(), ElementsAre("a blur", "idle blur", "a pause", "idle pause", "a resume", "idle resume",
                                         "a focus", "idle focus"));

    FindAll<Probe>().at(0)->GetNode().Destroy();
    // Destroy takes effect at the end of the frame, so index 0 is still taken by "a" and idle is
    // at 1. For the same reason "a" has a whole frame below before it is disabled and destroyed.
    FindAll<Probe>().at(1)->SetEnabled(true);
    Frame(0);
    EXPECT_THAT(TakeNotes(), ElementsAre("idle enabled", "idle start", "a frame", "idle frame", "a late", "idle late",
                                         "a disabled", "a destroyed"));
}

TEST_F(Scene, AFrameKeepsItsOrder) {
    Probe& probe = Started("a");
    // Registered in another order than they run in, so the result shows the engine's phases and
    // not the order of these calls.
    probe.StartRoutine(NoteAfter(EndOfFrame(), "end"));
    Tweens::Delay(probe, 0, [] { Note("tween"); });
    probe.StartRoutine(NoteAfter(NextFrame(), "routine"));
    probe.Invoke(0, [] { Note("timer"); });
    Frame(0.025f);
    EXPECT_THAT(TakeNotes(), ElementsAre("a fixed", "a frame", "routine", "timer", "tween", "a late", "end"));
}

TEST_F(Scene, NothingRunsAfterItsOwnerIsDestroyedFromACallback) {
    Probe& probe = Started("a");
    const Ref<Probe> handle = &probe;
    Event<> event;
    event.Add(&probe, [] { Note("listener"); });
    probe.Invoke(1, [] { Note("timer"); });
    probe.StartRoutine(NoteAfter(Seconds(1), "routine"));
    Tweens::Delay(probe, 1, [] { Note("tween"); });
    probe.eachFrame = [&] {
        probe.GetNode().Destroy();
        // A second Destroy must do nothing: the list below holds one "disabled" and one
        // "destroyed". The handle stays valid until the frame ends.
        probe.GetNode().Destroy();
        EXPECT_TRUE(handle);
    };
    Frame(0);
    // Goes past the one second mark at which timer, routine and tween were due.
    Frame(2);
    event();
    EXPECT_THAT(TakeNotes(), ElementsAre("a frame", "a late", "a disabled", "a destroyed"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsEnabled(), std::logic_error);
}

TEST_F(Scene, AListenerListCanChangeWhileItIsWalked) {
    Event<> event;
    const Object first;
    const Object removed;
    auto dying = std::make_unique<Object>();
    // While the list is walked, this drops a later listener, ends the owner of another and adds a
    // new one. The new one must wait for the next call, so the first call notes nothing and the
    // second gives one "added", although it adds another.
    event.Add(&first, [&] {
        event.Remove(&removed);
        dying.reset();
        event.Add(&first, [] { Note("added"); });
    });
    event.Add(&removed, [] { Note("removed"); });
    event.Add(dying.get(), [] { Note("dead"); });
    event();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    event();
    EXPECT_THAT(TakeNotes(), ElementsAre("added"));
}

TEST_F(Scene, AnExceptionEndsOnlyItsCallback) {
    Probe& failing = Started("a");
    Started("b");
    failing.eachFrame = [] { throw std::runtime_error("boom"); };
    Frame(0);
    // The throw costs "a" the rest of that callback and no more: its late call and the other probe
    // go on.
    EXPECT_THAT(TakeNotes(), ElementsAre("a frame", "b frame", "a late", "b late"));
    EXPECT_EQ(TakeError(), "a (Probe): boom");
}

TEST_F(Scene, AnImmediateLoadStopsTheOldSceneAndSparesLastingNodes) {
    PerRun<ContentLibrary>().Define("Scenes/Empty", "children: []");
    Probe& leaving = Started("a");
    Started("kept").GetNode().KeepAcrossScenes();
    // Load tears the scene down at once, so "a" gets no late call, unlike a node that was
    // destroyed. The reference to it must not be used after this frame.
    leaving.eachFrame = [] { PerRun<Scenes>().Load("Empty"); };
    Frame(0);
    Frame(0);
    EXPECT_THAT(TakeNotes(), ElementsAre("a frame", "a disabled", "a destroyed", "kept frame", "kept late"));
}

TEST_F(Scene, ABackgroundLoadWaitsWhileItIsHeld) {
    PerRun<ContentLibrary>().Define("Scenes/Empty", "children: []");
    const auto load = PerRun<Scenes>().LoadAsync("Empty");
    load->allowActivation = false;
    Wait(1);
    EXPECT_TRUE(load->IsReady());
    EXPECT_EQ(PerRun<Scenes>().Current(), "");
    load->allowActivation = true;
    Frame();
    EXPECT_EQ(PerRun<Scenes>().Current(), "Empty");
}

TEST_F(Scene, RoutinesNestFollowGameTimeAndEndWithTheirNodeButTimersGoOn) {
    Component& owner = Node::Create("a").Add<Component>();
    owner.StartRoutine(CountTwice());
    owner.Invoke(3, [] { Note("timer"); });
    Time::SetScale(0);
    Wait(5);
    EXPECT_THAT(TakeNotes(), ElementsAre("1"));
    Time::SetScale(1);
    // Numbers 2 and 3 fall due after one and two seconds. The timer needs three, so it is still
    // pending when the node is switched off.
    Wait(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("2", "3"));
    owner.GetNode().SetActive(false);
    // Switching the node on again doesn't revive the routine: 4 is never written, while the timer
    // still fires.
    owner.GetNode().SetActive(true);
    Wait(5);
    EXPECT_THAT(TakeNotes(), ElementsAre("timer"));
}

TEST_F(Scene, TemplatesAreOverriddenAndReferencesBindInEachCopy) {
    PerRun<ContentLibrary>().Define("Pair", R"(
        params: {gap: 1}
        Probe: {other: Leaf}
        children:
          - {name: Branch, at: [$gap, 0], children: [{name: Leaf, Probe: {}}]}
          - {name: Spare})");
    Node& root = Make(R"(
        children:
          - {name: one, from: Pair}
          - name: two
            from: Pair
            with: {gap: 5}
            children: [{name: Branch/Leaf, at: [0, 2]}, {name: Spare, remove: true}])");
    EXPECT_EQ(root.Child(0).Require<Probe>().other->GetNode().Position(), glm::vec2(1, 0));
    // The gap of 5 moves Branch and the override lifts Leaf by 2, giving (5, 2). Were both
    // references bound to one Leaf, the two positions would agree.
    EXPECT_EQ(root.Child(1).Require<Probe>().other->GetNode().Position(), glm::vec2(5, 2));
    EXPECT_EQ(root.Child(1).ChildCount(), 1);
}

TEST_F(Scene, AFaultInContentNamesFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"Nonsense: {}", "unknown component or key 'Nonsense'"},
        {"Image: {colour: red}", "no such field 'colour'"},
        {"Image: {picture: Kit/nothing}", "unknown picture 'Kit/nothing'"},
        {"Image: {mode: Squash}", "no such value 'Squash'"},
        {"Probe: {other: ./Missing}", "no node at './Missing'"},
        {"Figure: {figure: Figures/Robber, clip: moonwalk}", "moonwalk"},
        {"from: Templates/Missing", "unknown file"},
        {"at: [1, x]", "not a number"},
        {"at: ]", ""}};
    for (const auto& [line, message] : faults)
        EXPECT_THAT([&] { Make("name: a\n" + line); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::ContainsRegex("^inline[0-9]+:2: "), HasSubstr(message))));
    // Some faults come after a Probe was named; a frame without notes shows that no half-built
    // node stayed behind.
    Frame();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

} // namespace
} // namespace Vorsa
