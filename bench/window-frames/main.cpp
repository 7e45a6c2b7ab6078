// vorsa-window-frames [OPTIONS] SECONDS: the game's side of bench/window-frames.sh. Plays the driver script on standard
// input without drawing, to reach a scene, then opens a window on the desktop as the game does and plays on in it, a
// frame drawn and presented each 1/60 s as the game paces them, but for those that repeat the last one. After two
// seconds to settle it prints, over SECONDS, `frames`, `cpu_ms_per_frame` (the processor time of the whole process,
// every thread, the rasteriser's among them) and `frames_per_second`.

#include "driver/CommandLine.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <iostream>
#include <thread>

namespace Vorsa {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds SettlingTime{2};

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Measure(Options options, int64_t start, double seconds) {
    options.engine.audio = AudioOutput::Device;
    Driver driver(options, start);
    driver.Run(std::cin);
    Window window(options.engine.screenPixels, Window::Place::Desktop);
    driver.GetEngine().GetRenderer().Attach(window.Surface());
    driver.GetEngine().GetRenderer().SetKeepsPicture(true);

    const Seconds period(0.97 * Driver::FrameSeconds);
    const auto frame = [&] {
        const Stopwatch::time_point begun = Stopwatch::now();
        while (Window::Poll()) {
        }
        driver.RunFrame(true);
        if (driver.GetEngine().DrewAnew()) window.Present();
        std::this_thread::sleep_for(period - (Stopwatch::now() - begun));
    };
    for (const Stopwatch::time_point begun = Stopwatch::now(); Stopwatch::now() - begun < SettlingTime;) frame();
    const double processorStart = ProcessorSeconds();
    const Stopwatch::time_point begun = Stopwatch::now();
    int frames = 0;
    for (; Stopwatch::now() - begun < Seconds(seconds); ++frames) frame();
    const double wall = Seconds(Stopwatch::now() - begun).count();
    std::cout << "frames " << frames << "\ncpu_ms_per_frame " << (ProcessorSeconds() - processorStart) * 1e3 / frames
              << "\nframes_per_second " << frames / wall << '\n';
    driver.Quit();
}

} // namespace
} // namespace Vorsa

int main(int argc, char** argv) {
    using namespace Vorsa;
    try {
        Options options;
        std::string now = Driver::DefaultStart;
        double seconds = 10;
        const auto exitCode = ParseOptions(argc, argv, options, [&](CLI::App& app) {
            AddDriverOptions(app, options, now);
            app.add_option("seconds", seconds, "How long to measure, after the settling")->capture_default_str();
        });
        if (exitCode) return *exitCode;
        Measure(options, PrepareToDrive(now), seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorsa-window-frames: " << error.what() << '\n';
        return 1;
    }
}
