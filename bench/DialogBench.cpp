#include "driver/Driver.h"
#include "engine/content/ContentLibrary.h"
#include "support/TempFolder.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <benchmark/benchmark.h>

namespace Vorsa {
namespace {

/// The largest dialog: copying it, its first frame with the draw list, and closing it.
void OpenSettingsDialog(benchmark::State& state) {
    const TempFolder folder;
    Options options;
    options.platform.dataDir = folder.Path();
    Driver game(options, ParseIsoTime(Driver::DefaultStart).value());
    game.Wait(0.1);
    PerRun<ContentLibrary>().Define("Scenes/Stage", "children: [{from: Templates/Interface}]");
    game.LoadScene("Stage");

    const auto openAndClose = [&] {
        VorsaDialogsContainer::Current().ShowSettingsDialog();
        for (int frame = 0; frame < 2; ++frame) game.GetEngine().RunFrame(Driver::FrameSeconds, true);
        VorsaDialogsContainer::Current().OnBackKey();
    };
    openAndClose();
    for (auto _ : state) openAndClose();
}
BENCHMARK(OpenSettingsDialog)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vorsa
