#include "engine/scene/Scenes.h"
#include "support/CitySave.h"
#include "support/TempFolder.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <benchmark/benchmark.h>

namespace Vorsa {
namespace {

using Opener = void (*)();

VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }

/// The largest dialogs, opened over a City of thirty floors: copying one and its first two frames with update and
/// draw list. The first opening, which loads its file and pictures, and the closing are left out.
void OpenDialog(benchmark::State& state, Opener open) {
    const TempFolder folder;
    Driver game({.platform = {.dataDir = folder.Path()}}, ParseIsoTime(Driver::DefaultStart).value());
    EnterCity(game);
    BuildCity(game, {.floors = 30, .level = 400, .managed = true});
    game.UntilScene("MainScene");
    game.Wait(5);

    const auto openTwoFrames = [&] {
        open();
        for (int frame = 0; frame < 2; ++frame) game.RunFrame(true);
    };
    const auto close = [&] {
        Dialogs().OnBackKey();
        for (int frame = 0; frame < 60 && Dialogs().HasActiveDialog(); ++frame) game.RunFrame(true);
    };
    openTwoFrames();
    close();
    for (auto _ : state) {
        openTwoFrames();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    state.counters["left_open"] = Dialogs().HasActiveDialog();
}

BENCHMARK_CAPTURE(OpenDialog, Settings, [] { Dialogs().ShowSettingsDialog(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Tasks, [] { Dialogs().ShowTasksListDialog({}); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, DailyPrizes, [] { Dialogs().ShowDailyPrizesDialog(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Wheel, [] { Dialogs().ShowRouletteDialog(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Shop, [] { Dialogs().ShowShopDialog(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Chests, [] { Dialogs().ShowChestsListDialog(); })->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vorsa
