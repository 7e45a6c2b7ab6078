/*
 * Drives a run from start to quit. Each frame moves the clocks, lets the tree act step by step,
 * then updates the sound, draws if asked and switches scenes last. Most state is reached through
 * `PerRun`, while the engine itself keeps the audio, the renderer and the pause and focus flags.
 */
#include "engine/Engine.h"

#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Errors.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

#include <malloc.h>

namespace Vorsa {
namespace {

/// Decoded pictures are large and short-lived. Left to itself, the allocator learns to keep their memory.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    // Setting the threshold by hand also stops glibc from raising it as large blocks are freed.
    // Blocks from 256 KiB up are then mapped on their own and unmapped when freed.
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

} // namespace

// Members are built before this body runs, so `_scope` exists by the time `PerRun` is used here.
Engine::Engine(const EngineOptions& options) : _audio(ContentFolder() / "Sounds", options.audio) {
    ReturnLargeBlocksToTheSystem();
    PerRun<Screen>().pixels = options.screenPixels;
    Random::Seed(options.seed);
    RegisterEngineTypes();
}

// The body runs before the members are destroyed, so components can still use the audio and the
// renderer as they quit. An exception must not leave a destructor, hence the report.
Engine::~Engine() {
    try {
        Quit();
    } catch (const FatalError& error) {
        ReportError(nullptr, error.what());
    }
}

void Engine::Quit() {
    PerRun<World>().SendQuit();
    PerRun<World>().DestroyAll();
}

void Engine::RunFrame(float realSeconds, bool draw) {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();
    AdvanceTime(realSeconds);
    world.FrameBeginning();

    if (!world.IsHalted()) PerRun<Input>().Deliver();
    world.RunStarts();
    RunFixedSteps();
    world.Run(Step::Frame);
    scheduler.RunDue();
    PerRun<TweenRunner>().Run();
    // What was made since the frame began starts now, so that nothing is ever drawn before its start.
    world.RunStarts();
    world.Run(Step::Animate);
    world.Run(Step::Late);
    scheduler.RunEndOfFrame();
    world.RunStarts();
    // Doomed nodes go before the layout step, so that it arranges only what remains.
    world.DestroyDoomed();
    scheduler.Sweep();
    world.Run(Step::Layout);

    // Looked up after the steps, so the listener stands where the camera ended up this frame;
    // without a camera it stands at the origin.
    const Camera* camera = Camera::Main();
    _audio.Update(realSeconds, camera ? camera->GetNode().Position() : glm::vec2(0));
    if (draw) Draw();
    // Comes after drawing, so this frame still shows the old scene.
    PerRun<Scenes>().SwitchIfDue();
    world.FrameEnded();
}

void Engine::AdvanceTime(float realSeconds) {
    TimeState& time = PerRun<TimeState>();
    ++time.frame;
    time.realDelta = realSeconds;
    time.delta = realSeconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    time.unsteppedSeconds += time.delta;
}

// Whole steps are taken out of the time saved up, and the rest waits for later frames: with a step
// of 0.02 s, 0.05 s gives two steps and leaves 0.01 s. Meanwhile `delta` holds the fixed step, and
// the frame's own value is put back afterwards.
void Engine::RunFixedSteps() {
    World& world = PerRun<World>();
    TimeState& time = PerRun<TimeState>();
    const float frameDelta = std::exchange(time.delta, Time::FixedStep);
    world.FixedStepsBeginning();
    while (time.unsteppedSeconds >= Time::FixedStep) {
        time.unsteppedSeconds -= Time::FixedStep;
        world.Run(Step::Fixed);
        if (!world.IsHalted()) Guard(nullptr, [&] { world.FixedStepped(); });
    }
    world.FixedStepsEnded();
    time.delta = frameDelta;
}

void Engine::Draw() {
    _renderer.BuildDrawList();
    _drewAnew = false;
    if (!_renderer.IsAttached()) return;
    // Taken only once a renderer is attached, so until then a request stays pending; the exchange
    // makes sure it is served once.
    const auto file = std::exchange(PerRun<Screen>().captureRequest, std::nullopt);
    // What was presented is no longer on the surface to be read back.
    if (file) _renderer.Invalidate();
    _drewAnew = _renderer.Submit();
    if (file) Guard(nullptr, [&] { _renderer.ReadBack().Save(*file); });
}

// This and `SetFocused` call each other only with the opposite value, so the calls cannot go round
// in circles. Losing focus is announced before the pause, and the resume before the focus returns.
void Engine::SetPaused(bool paused) {
    if (paused) SetFocused(false);
    if (std::exchange(_paused, paused) == paused) return;
    _audio.SetSuspended(paused);
    PerRun<World>().SendPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (focused) SetPaused(false);
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) PerRun<Input>().Queue(Input::Action::Cancel);
    PerRun<World>().SendFocus(focused);
}

} // namespace Vorsa
