#include "engine/render/ChangedArea.h"
#include "engine/render/Screen.h"
#include "support/CitySave.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Vorsa {
namespace {

/// A City at level 400 with a manager everywhere, some seconds after it was entered.
class BusyCity {
public:
    explicit BusyCity(int64_t floors) : game(InFolder(), ParseIsoTime(Driver::DefaultStart).value()) {
        EnterCity(game);
        BuildCity(game, {.floors = static_cast<int>(floors), .level = 400, .managed = true});
        for (int frame = 0; frame < 600; ++frame) game.RunFrame(true);
    }

    TempFolder folder;
    Driver game;

private:
    Options InFolder() const {
        Options options;
        options.platform.dataDir = folder.Path();
        return options;
    }
};

/// Update and draw list, by the number of floors.
void CityFrame(benchmark::State& state) {
    BusyCity city(state.range(0));
    double mostDrawCalls = 0;
    for (auto _ : state) {
        city.game.RunFrame(true);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<double>(city.game.GetEngine().GetRenderer().DrawCalls()));
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(CityFrame)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

/// What a window that keeps its picture adds to the main thread's frame on the busiest City (`changes_ms`): finding
/// what changed, and, with 1, clipping the frame to it, which a mended frame takes.
void CityChanges(benchmark::State& state) {
    BusyCity city(30);
    const Renderer& renderer = city.game.GetEngine().GetRenderer();
    ChangedArea changes;
    ChangedArea::Clipping clipping;
    std::chrono::duration<double, std::milli> spent{0};
    for (auto _ : state) {
        city.game.RunFrame(true);
        const auto start = std::chrono::steady_clock::now();
        changes.Compare(renderer.Batches(), PerRun<Screen>().pixels, 1, false);
        if (state.range(0) != 0) changes.Clip(renderer.Batches(), Affine{}, clipping);
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["changed_share"] = changes.ChangedShare();
    state.counters["changes_ms"] = spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(CityChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CityWithoutDrawing(benchmark::State& state) {
    BusyCity city(10);
    for (auto _ : state) city.game.RunFrame();
    state.counters["times_real_time"] = {Driver::FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(CityWithoutDrawing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vorsa
