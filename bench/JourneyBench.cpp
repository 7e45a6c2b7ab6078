#include "Empire.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>
#include <map>

namespace Vorsa {

namespace {

/// Processor time, which leaves out the loader's and the rasteriser's threads.
double MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double HeapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Leaves the scene by its button, plays until the next has settled, and gives the dearest frame. Of the departure
/// it draws only every tenth frame: they are all alike, and slow without a graphics card.
double Travel(Driver& game, const std::string& scene) {
    if (auto* returnButton = Find<LoadSceneButton>()) returnButton->LoadMapScene();
    for (LocationButton* marker : FindAll<LocationButton>())
        if (marker->SceneName() == scene) marker->Press();

    double worst = 0;
    for (int frame = 0, framesThere = 0; framesThere < 10; ++frame) {
        if (PerRun<Scenes>().Current() == scene) ++framesThere;
        const bool draw = framesThere > 0 || frame % 10 == 0;
        const double start = MainThreadMilliseconds();
        game.RunFrame(draw);
        worst = std::max(worst, MainThreadMilliseconds() - start);
        // Waits for the picture, as a display would: a rasteriser that falls behind piles up memory.
        if (draw) benchmark::DoNotOptimize(game.GetEngine().GetRenderer().ReadBack());
    }
    return worst;
}

/// What a journey must leave as it found it.
std::map<std::string, double> Counts() {
    return {{"nodes", static_cast<double>(PerRun<World>().NodeCount())},
            {"tweens", static_cast<double>(PerRun<TweenRunner>().Count())},
            {"routines", static_cast<double>(PerRun<Scheduler>().Count())},
            {"listeners", static_cast<double>(Listener::Count())},
            {"heap_kb", HeapKilobytes()}};
}

/// The first journey each way, then fifty between the map and a City of thirty floors, after two more that fill the
/// caches.
void Journeys(benchmark::State& state) {
    Empire empire;
    Driver& game = empire.game;
    game.UntilScene("MainScene");
    game.OpenSurface();
    game.RunFrame(true);
    PerRun<Scenes>().waitForLoads = false;
    PerRun<Scenes>().preloadPictures = true;

    state.counters["first_to_map_ms"] = Travel(game, "MapScene");
    state.counters["first_to_city_ms"] = Travel(game, "MainScene");
    double toMap = 0;
    double toCity = 0;
    const auto roundTrip = [&] {
        toMap = std::max(toMap, Travel(game, "MapScene"));
        toCity = std::max(toCity, Travel(game, "MainScene"));
    };
    roundTrip();
    toMap = toCity = 0;
    const auto before = Counts();
    for (auto _ : state) roundTrip();

    state.counters["worst_to_map_ms"] = toMap;
    state.counters["worst_to_city_ms"] = toCity;
    for (const auto& [name, after] : Counts()) state.counters["more_" + name] = after - before.at(name);
}
BENCHMARK(Journeys)->Iterations(25)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Vorsa
