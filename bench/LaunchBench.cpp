#include "engine/scene/Scenes.h"
#include "support/CitySave.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Each launch runs in a process of its own, so that its time and peak memory are its own. Run these alone
// (--benchmark_filter=Launch): a forked child starts with the memory that earlier benchmarks have left.

namespace Vorsa {
namespace {

/// Gives the child's peak memory in megabytes.
double InChildProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        spdlog::set_level(spdlog::level::warn);
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("the launch failed");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Driver Launched(const TempFolder& folder) {
    return {{.platform = {.dataDir = folder.Path()}}, ParseIsoTime(Driver::DefaultStart).value()};
}

void SaveBusiestCity(const TempFolder& folder) {
    InChildProcess([&] {
        Driver game = Launched(folder);
        EnterCity(game);
        BuildCity(game, {.floors = 30, .level = 400, .managed = true});
    });
}

void DrawAndWait(Engine& engine) {
    engine.Draw();
    benchmark::DoNotOptimize(engine.GetRenderer().ReadBack());
}

/// The baseline: a window of the same size with one empty frame.
void LaunchBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["peak_mb"] = InChildProcess([] {
            const Window window(Screen::Reference, Window::Place::Offscreen);
            Engine engine;
            engine.GetRenderer().Attach(window.Surface());
            DrawAndWait(engine);
            _exit(0);
        });
    }
}
BENCHMARK(LaunchBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// Up to the busiest City's first frame, with no time spent on the logo; then, if asked, a scroll down all its floors.
void LaunchToCity(benchmark::State& state, bool tour) {
    const TempFolder folder;
    SaveBusiestCity(folder);
    for (auto _ : state) {
        state.counters["peak_mb"] = InChildProcess([&] {
            Driver game = Launched(folder);
            PerRun<Scenes>().preloadPictures = true;
            game.OpenSurface();
            game.UntilScene("MainScene");
            DrawAndWait(game.GetEngine());
            for (int swipe = 0; tour && swipe < 30; ++swipe) {
                game.Drag("70 900", {0, -300}, 1);
                DrawAndWait(game.GetEngine());
            }
            _exit(0);
        });
    }
}
BENCHMARK_CAPTURE(LaunchToCity, FirstFrame, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_CAPTURE(LaunchToCity, AllFloorsSeen, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace Vorsa
