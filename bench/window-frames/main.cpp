// vorsa-window-frames [OPTIONS] SECONDS: the game's side of bench/window-frames.sh. Plays the driver script on standard
// input without drawing, to reach a scene, then opens a window on the desktop as the game does and plays on in it, a
// frame drawn and presented each 1/60 s as the game paces them, but for those that repeat the last one. After two
// seconds to settle it prints, over SECONDS, `frames`, `cpu_ms_per_frame` (the processor time of the whole process,
// every thread, the rasteriser's among them) and `frames_per_second`; with --fragments, instead of the processor
// time, `fragments_per_frame`: those that the fragment shader ran for, on average, in a frame drawn, as GL's
// pipeline statistics count them (the count that Mesa's HUD shows, which a window that is never swapped does not run).

#include "driver/CommandLine.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <sys/resource.h>

#include <iostream>
#include <thread>

namespace Vorsa {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds SettlingTime{2};

/// GL's count of the fragments shaded between `Begin` and `End`, where the driver keeps pipeline statistics.
class FragmentCount {
public:
    FragmentCount() {
        const auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        if (!SDL_GL_ExtensionSupported("GL_ARB_pipeline_statistics_query"))
            throw std::runtime_error("GL keeps no pipeline statistics here");
        _generate = reinterpret_cast<decltype(_generate)>(get("glGenQueries"));
        _begin = reinterpret_cast<decltype(_begin)>(get("glBeginQuery"));
        _end = reinterpret_cast<decltype(_end)>(get("glEndQuery"));
        _result = reinterpret_cast<decltype(_result)>(get("glGetQueryObjectui64v"));
        if (!_generate || !_begin || !_end || !_result) throw std::runtime_error("GL has no queries here");
        _generate(1, &_query);
    }
    void Begin() { _begin(FragmentShaderInvocations, _query); }
    uint64_t End() {
        _end(FragmentShaderInvocations);
        uint64_t fragments = 0;
        _result(_query, QueryResult, &fragments);
        return fragments;
    }

private:
    static constexpr unsigned FragmentShaderInvocations = 0x82F4;
    static constexpr unsigned QueryResult = 0x8866;
    void (*_generate)(int, unsigned*) = nullptr;
    void (*_begin)(unsigned, unsigned) = nullptr;
    void (*_end)(unsigned) = nullptr;
    void (*_result)(unsigned, unsigned, uint64_t*) = nullptr;
    unsigned _query = 0;
};

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Measure(Options options, int64_t start, double seconds, bool countFragments) {
    options.engine.audio = AudioOutput::Device;
    Driver driver(options, start);
    driver.Run(std::cin);
    Window window(options.engine.screenPixels, Window::Place::Desktop);
    driver.GetEngine().GetRenderer().Attach(window.Surface());
    // A window that keeps its drawing needs only what changed; another is shown from a picture kept of it.
    driver.GetEngine().GetRenderer().SetDrawsOnlyChanges(window.KeepsDrawing());
    driver.GetEngine().GetRenderer().SetKeepsPicture(!window.KeepsDrawing());

    std::optional<FragmentCount> fragmentCount;
    if (countFragments) fragmentCount.emplace();
    uint64_t fragments = 0;
    int framesDrawn = 0;
    const Seconds period(0.97 * Driver::FrameSeconds);
    const auto frame = [&] {
        const Stopwatch::time_point begun = Stopwatch::now();
        while (Window::Poll()) {
        }
        if (fragmentCount) fragmentCount->Begin();
        driver.RunFrame(true);
        const bool drawn = driver.GetEngine().DrewAnew();
        Renderer& renderer = driver.GetEngine().GetRenderer();
        if (drawn && !window.Present(renderer.ChangedParts())) renderer.Invalidate();
        if (fragmentCount) {
            const uint64_t counted = fragmentCount->End();
            if (drawn) fragments += counted;
        }
        framesDrawn += drawn ? 1 : 0;
        std::this_thread::sleep_for(period - (Stopwatch::now() - begun));
    };
    for (const Stopwatch::time_point begun = Stopwatch::now(); Stopwatch::now() - begun < SettlingTime;) frame();
    fragments = 0;
    framesDrawn = 0;
    const double processorStart = ProcessorSeconds();
    const Stopwatch::time_point begun = Stopwatch::now();
    int frames = 0;
    for (; Stopwatch::now() - begun < Seconds(seconds); ++frames) frame();
    const double wall = Seconds(Stopwatch::now() - begun).count();
    std::cout << "frames " << frames << "\nframes_per_second " << frames / wall << '\n';
    if (fragmentCount)
        std::cout << "fragments_per_frame " << static_cast<double>(fragments) / std::max(framesDrawn, 1) << '\n';
    else
        std::cout << "cpu_ms_per_frame " << (ProcessorSeconds() - processorStart) * 1e3 / frames << '\n';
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
        bool countFragments = false;
        const auto exitCode = ParseOptions(argc, argv, options, [&](CLI::App& app) {
            AddDriverOptions(app, options, now);
            app.add_option("seconds", seconds, "How long to measure, after the settling")->capture_default_str();
            app.add_flag("--fragments", countFragments, "Count the fragments shaded, instead of the processor time");
        });
        if (exitCode) return *exitCode;
        Measure(options, PrepareToDrive(now), seconds, countFragments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorsa-window-frames: " << error.what() << '\n';
        return 1;
    }
}
