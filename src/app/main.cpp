#include "app/Game.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Clock.h"
#include "platform/HangUp.h"
#include "platform/Log.h"
#include "platform/Window.h"

#include <spdlog/cfg/env.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

namespace Vorsa {
namespace {

using Seconds = std::chrono::duration<float>;
using Stopwatch = std::chrono::steady_clock;

/// After a hitch the game slows down rather than leaping ahead.
constexpr Seconds LongestFrame{0.1f};
constexpr Seconds MinimisedPeriod{0.25f};

void Handle(const WindowEvent& event, Engine& engine) {
    using Kind = WindowEvent::Kind;
    Screen& screen = PerRun<Screen>();
    Input& input = PerRun<Input>();
    const glm::vec2 position = screen.FromPixels(event.position);
    switch (event.kind) {
    case Kind::Move: return input.Queue(Input::Action::Move, position);
    case Kind::Press: return input.Queue(Input::Action::Press, position);
    case Kind::Release: return input.Queue(Input::Action::Release, position);
    case Kind::Wheel: return input.Queue(Input::Action::Wheel, position, event.notches);
    case Kind::Back: return input.Queue(Input::Action::Back);
    case Kind::Minimised: return engine.SetPaused(true);
    case Kind::Restored: engine.GetRenderer().Invalidate(); return engine.SetPaused(false);
    case Kind::Exposed: return engine.GetRenderer().Invalidate();
    case Kind::FocusLost: return engine.SetFocused(false);
    case Kind::FocusGained: return engine.SetFocused(true);
    case Kind::Quit: screen.quitRequested = true;
    }
}

void Play(Options options) {
    // From the first moment, so that a terminal closed during the start-up is a quit too.
    WatchHangUp();
    IgnoreClosedPipes();
    options.engine.audio = AudioOutput::Device;
    options.engine.seed = std::random_device()();
    const Display display;
    SystemClock clock;
    // Opened after the game has claimed its data folder, and closed after the game has freed its textures.
    std::optional<Window> window;
    Game game(options, clock);
    window.emplace(options.engine.screenPixels, Window::Place::Desktop);
    window->SetIcon(BakedFolder() / "AppIcon/vorsa.png");

    Engine& engine = game.GetEngine();
    engine.GetRenderer().Attach(window->Surface());
    // A window that keeps its drawing needs only what changed; another is shown from a picture kept of it.
    engine.GetRenderer().SetDrawsOnlyChanges(window->KeepsDrawing());
    engine.GetRenderer().SetKeepsPicture(!window->KeepsDrawing());
    PerRun<Scenes>().waitForLoads = false;
    PerRun<Scenes>().preloadPictures = true;

    const Screen& screen = PerRun<Screen>();
    for (Stopwatch::time_point last = Stopwatch::now(); !screen.quitRequested;) {
        while (const auto event = Window::Poll()) Handle(*event, engine);
        const Stopwatch::time_point now = Stopwatch::now();
        game.Tick(std::min<Seconds>(now - std::exchange(last, now), LongestFrame).count(), true);
        if (!engine.IsPaused() && engine.DrewAnew() && !window->Present(engine.GetRenderer().ChangedParts()))
            engine.GetRenderer().Invalidate();
        Window::KeepAwake(screen.keepAwake && !engine.IsPaused());
        // A little short of the period, so that a display of the same rate sets the pace instead.
        const Seconds period =
            engine.IsPaused() ? MinimisedPeriod : Seconds(0.97f / static_cast<float>(screen.targetFrameRate));
        std::this_thread::sleep_for(period - (Stopwatch::now() - now));
    }
}

} // namespace
} // namespace Vorsa

int main(int argc, char** argv) {
    try {
        Vorsa::Options options;
        if (const auto exitCode = Vorsa::ParseOptions(argc, argv, options)) return *exitCode;
        spdlog::cfg::load_env_levels();
        Vorsa::PrefixEveryLine(*spdlog::default_logger());
        Vorsa::Play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorsa: " << error.what() << '\n';
        Vorsa::Display::ShowMessage("Vorsa", error.what());
        return 1;
    }
}
