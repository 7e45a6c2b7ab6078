/*
 * Plays whole minigames through a Driver and times each played frame by the calling thread's CPU
 * clock, so work on other threads is left out. Play is the shared body; its template parameter is
 * the pilot that steers, and the scene and panel names tell it where to play and how a game ended.
 * One Driver serves all the games of a row, and their frame times gather in one list, from which
 * the counters are worked out after the last game.
 */
#include "engine/scene/Random.h"
#include "minigames/escape/GD.h"
#include "support/Pilots.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <numeric>

namespace Vorsa {
namespace {

// Also the divisor of the averages in Play, so each benchmark must pass it to Iterations.
constexpr int Runs = 30;

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Plays whole games, carefully or with no input at all. Reports the share that was won, and the CPU time of update
/// and draw list in the average frame, in the busiest half second and in the dearest frame.
template <class Player> void Play(benchmark::State& state, const char* scene, const char* won, const char* lost) {
    const TempFolder folder;
    Options options;
    options.platform.dataDir = folder.Path();
    Driver game(options, ParseIsoTime(Driver::DefaultStart).value());
    game.SkipTutorial();
    game.UntilScene("MainScene");

    std::vector<double> frames;
    double wins = 0;
    for (uint64_t seed = 0; [[maybe_unused]] auto run : state) {
        game.GetClock().Advance(24 * 3600);
        game.LoadScene(scene);
        game.Wait(0.5);
        game.RunFrame(true);
        GD::Current().curPers = static_cast<size_t>(state.range(1));
        // Seeded after the scene has loaded and just before the start: every row plays seeds 1 to
        // 30, so careful and idle rows compare like with like.
        Random::Seed(++seed);
        game.Tap("Play");
        const auto over = [&] { return game.Sees(won) || game.Sees(lost); };
        Player player(game);
        player.runFrame = [&] {
            const double before = CpuMilliseconds();
            game.RunFrame(true);
            frames.push_back(CpuMilliseconds() - before);
        };
        if (state.range(0)) player.PlayUntil(over);
        // Plays an idle game, or what PlayUntil left unfinished, for at most 5,400 frames, 90
        // seconds at 60 a second. A game still undecided then counts as not won.
        for (int frame = 0; frame < 60 * 90 && !over(); ++frame) player.runFrame();
        wins += game.Sees(won);
    }

    double busiest = 0;
    // The window slides by one frame, so 100 frames give 71 windows; some span the end of one game
    // and the start of the next.
    for (auto first = frames.begin(); frames.end() - first >= 30; ++first)
        busiest = std::max(busiest, std::accumulate(first, first + 30, 0.0) / 30);
    state.counters["won"] = wins / Runs;
    state.counters["frame_ms"] =
        std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.counters["busiest_ms"] = busiest;
    state.counters["worst_frame_ms"] = *std::ranges::max_element(frames);
    // Game time per game: 54,000 frames are 900 seconds, or 30 for each of 30 games.
    state.counters["game_s"] = static_cast<double>(frames.size()) / 60 / Runs;
}

void FlyingGame(benchmark::State& state) {
    Play<BagPilot>(state, "FlyOrDieScene", "WinScreen/Panel", "LooseScreen/Panel");
}
BENCHMARK(FlyingGame)
    ->ArgNames({"careful", ""})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Iterations(Runs)
    ->Unit(benchmark::kMillisecond);

void EscapeGame(benchmark::State& state) { Play<CarPilot>(state, "Escape", "Screens/Won", "Screens/Lost"); }
BENCHMARK(EscapeGame)
    ->ArgNames({"careful", "vehicle"})
    ->ArgsProduct({{1}, {0, 1, 2, 3}})
    ->Args({0, 0})
    ->Iterations(Runs)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Vorsa
