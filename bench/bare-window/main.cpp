// vorsa-bare-window [clear|picture|opaque SECONDS]: the baselines of bench/window-memory.sh and bench/window-frames.sh,
// with SDL and nothing else. Opens a window of the game's size on the desktop as the game does.
//
// Alone, it shows three seconds of empty frames, each cleared and filled with one colour as the game's empty frame
// is, and prints its peak memory in kB. Without a graphics card the first shape drawn brings in the rasteriser's
// compiler, which any window that draws anything pays for.
//
// With `clear`, each frame is only cleared; with `picture`, it is cleared and then covered by one translucent picture
// of the window's size, blended; with `opaque`, by the same picture wholly opaque and drawn without blending. Each way
// it paces its frames as the game does, and after a second to settle prints `frames`, `cpu_ms_per_frame` (the processor
// time of the whole process, every thread) and `frames_per_second` over SECONDS.

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int Width = 720;
constexpr int Height = 1280;
constexpr int FrameRate = 60;
constexpr double SettlingSeconds = 1;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PollAll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
}

void ShowEmptyFrames(SDL_Renderer* renderer) {
    constexpr int Frames = 180;
    for (int frame = 0; frame < Frames; ++frame) {
        PollAll();
        SDL_SetRenderDrawColor(renderer, 13, 9, 29, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 74, 63, 168, 255);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) std::cout << std::stol(line.substr(6)) << '\n';
}

/// A soft diagonal wash, translucent everywhere so that every pixel is blended, or opaque and drawn as it is.
SDL_Texture* MakePicture(SDL_Renderer* renderer, bool opaque) {
    const Uint32 alpha = opaque ? 0xffu : 0x80u;
    std::vector<Uint32> pixels(static_cast<size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels[static_cast<size_t>(y) * Width + x] = alpha << 24 | static_cast<Uint32>(x * 255 / Width) << 16 |
                                                         static_cast<Uint32>(y * 255 / Height) << 8 | 0x90u;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width, Height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), Width * 4);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void ShowTimedFrames(SDL_Renderer* renderer, SDL_Texture* picture, double seconds) {
    const auto period = std::chrono::duration<double>(0.97 / FrameRate);
    const auto frame = [&] {
        const Stopwatch::time_point start = Stopwatch::now();
        PollAll();
        SDL_SetRenderDrawColor(renderer, 13, 9, 29, 255);
        SDL_RenderClear(renderer);
        if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_for(period - (Stopwatch::now() - start));
    };
    for (const Stopwatch::time_point start = Stopwatch::now();
         Stopwatch::now() - start < std::chrono::duration<double>(SettlingSeconds);)
        frame();
    const double processorStart = ProcessorSeconds();
    const Stopwatch::time_point start = Stopwatch::now();
    int frames = 0;
    for (; Stopwatch::now() - start < std::chrono::duration<double>(seconds); ++frames) frame();
    const double wall = std::chrono::duration<double>(Stopwatch::now() - start).count();
    std::cout << "frames " << frames << "\ncpu_ms_per_frame " << (ProcessorSeconds() - processorStart) * 1e3 / frames
              << "\nframes_per_second " << frames / wall << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc > 3 || (!mode.empty() && mode != "clear" && mode != "picture" && mode != "opaque")) {
        std::cerr << "usage: vorsa-bare-window [clear|picture|opaque SECONDS]\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << SDL_GetError() << '\n';
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::cerr << SDL_GetError() << '\n';
        return 1;
    }
    if (mode.empty()) {
        ShowEmptyFrames(renderer);
    } else {
        SDL_Texture* picture = mode == "clear" ? nullptr : MakePicture(renderer, mode == "opaque");
        ShowTimedFrames(renderer, picture, argc > 2 ? std::stod(argv[2]) : 10);
        if (picture) SDL_DestroyTexture(picture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
