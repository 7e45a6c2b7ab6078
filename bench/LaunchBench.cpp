#include "engine/scene/Scenes.h"
#include "support/CitySave.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

// Each launch runs in a process of its own, so that its time and peak memory are its own. Run these alone
// (--benchmark_filter=Launch): a forked child starts with the memory that earlier benchmarks have left.

namespace Vorsa {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// As Scenes/LogoScene.yaml gives it to its `LogoController`.
constexpr Milliseconds LogoTime = std::chrono::seconds(3);

struct Launch {
    /// From the start of the launch until its first frame could be shown, less the logo's time when it was left out.
    double readyMs = 0;
    double peakMb = 0;
};

/// `work` gives its time; the child's peak memory comes from the system.
Launch InChildProcess(const std::function<double()>& work) {
    auto* shared =
        static_cast<double*>(mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED) throw std::runtime_error("no shared memory");
    const pid_t child = fork();
    if (child == 0) {
        spdlog::set_level(spdlog::level::warn);
        *shared = work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    const bool ok = wait4(child, &status, 0, &usage) == child && status == 0;
    const Launch launch{*shared, static_cast<double>(usage.ru_maxrss) / 1024};
    munmap(shared, sizeof(double));
    if (!ok) throw std::runtime_error("the launch failed");
    return launch;
}

Driver Launched(const TempFolder& folder) {
    return {{.platform = {.dataDir = folder.Path()}}, ParseIsoTime(Driver::DefaultStart).value()};
}

/// With VORSA_BUSIEST_CITY set to a folder, the save is copied there too, for bench/window-memory.sh.
void SaveBusiestCity(const TempFolder& folder) {
    InChildProcess([&] {
        Driver game = Launched(folder);
        EnterCity(game);
        BuildCity(game, {.floors = 30, .level = 400, .managed = true});
        return 0.0;
    });
    using enum std::filesystem::copy_options;
    if (const char* copy = std::getenv("VORSA_BUSIEST_CITY"))
        std::filesystem::copy(folder.Path(), copy, recursive | overwrite_existing);
}

void DrawAndWait(Engine& engine) {
    engine.Draw();
    benchmark::DoNotOptimize(engine.GetRenderer().ReadBack());
}

void Report(benchmark::State& state, const Launch& launch) {
    state.SetIterationTime(launch.readyMs / 1e3);
    state.counters["peak_mb"] = std::max(state.counters["peak_mb"].value, launch.peakMb);
}

/// The engine's empty frame is only cleared, which the rasteriser does without its shader compiler; any window that
/// draws a shape brings the compiler in (about 12 MB), so the baseline draws one over the empty frame.
void DrawOneShape(const Window& window) {
    constexpr SDL_Color Fill{74, 63, 168, 255};
    SDL_SetRenderDrawColor(window.Surface(), Fill.r, Fill.g, Fill.b, Fill.a);
    SDL_RenderFillRect(window.Surface(), nullptr);
}

/// The baseline: a window of the same size, ready with one empty frame and one shape. For its peak memory it then
/// shows as many frames as the logo does.
void LaunchBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, InChildProcess([] {
                   const Stopwatch::time_point start = Stopwatch::now();
                   Window window(Screen::Reference, Window::Place::Offscreen);
                   Engine engine;
                   engine.GetRenderer().Attach(window.Surface());
                   engine.Draw();
                   DrawOneShape(window);
                   benchmark::DoNotOptimize(engine.GetRenderer().ReadBack());
                   const double readyMs = Milliseconds(Stopwatch::now() - start).count();
                   for (Milliseconds shown{0}; shown < LogoTime; shown += Milliseconds(Driver::FrameSeconds * 1e3)) {
                       engine.RunFrame(Driver::FrameSeconds, true);
                       DrawOneShape(window);
                       window.Present();
                   }
                   return readyMs;
               }));
    }
}
BENCHMARK(LaunchBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

enum class Logo { Aside, Counted };

/// Up to the busiest City's first frame. The logo's frames run undrawn as fast as they can. With the logo aside, the
/// scene loads in the background as in the game, and the logo's frames before the one that switches to the City are
/// taken off, up to the logo's own time: the logo is on screen meanwhile. Counted, the load holds up the frame that
/// asks for it, and nothing is taken off. With `tour`, a scroll down all the floors follows, for the peak memory.
void LaunchToCity(benchmark::State& state, Logo logo, bool tour) {
    const TempFolder folder;
    SaveBusiestCity(folder);
    for (auto _ : state) {
        Report(state, InChildProcess([&] {
                   const Stopwatch::time_point start = Stopwatch::now();
                   Driver game = Launched(folder);
                   PerRun<Scenes>().waitForLoads = logo == Logo::Counted;
                   PerRun<Scenes>().preloadPictures = true;
                   game.OpenSurface();
                   const Stopwatch::time_point logoStart = Stopwatch::now();
                   Stopwatch::time_point lastLogoFrame = logoStart;
                   while (PerRun<Scenes>().Current() != "MainScene") {
                       lastLogoFrame = Stopwatch::now();
                       game.RunFrame();
                   }
                   // The frame that ends with the switch, and takes in the load, is the City's.
                   const Milliseconds aside = logo == Logo::Aside
                                                  ? std::min<Milliseconds>(lastLogoFrame - logoStart, LogoTime)
                                                  : Milliseconds(0);
                   game.RunFrame(true);
                   DrawAndWait(game.GetEngine());
                   const double readyMs = Milliseconds(Stopwatch::now() - start - aside).count();
                   for (int swipe = 0; tour && swipe < 30; ++swipe) {
                       game.Drag("70 900", {0, -300}, 1);
                       DrawAndWait(game.GetEngine());
                   }
                   return readyMs;
               }));
    }
}
BENCHMARK_CAPTURE(LaunchToCity, FirstFrame, Logo::Aside, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToCity, FirstFrameLogoCounted, Logo::Counted, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToCity, AllFloorsSeen, Logo::Aside, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace
} // namespace Vorsa
