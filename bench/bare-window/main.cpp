// vorsa-bare-window: the baseline of bench/window-memory.sh. Opens a window of the game's size on the desktop as the
// game does, shows three seconds of empty frames, each cleared and filled with one colour as the game's empty frame
// is, and prints its peak memory in kB. Without a graphics card the first shape drawn brings in the rasteriser's
// compiler, which any window that draws anything pays for.

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <string>

int main() {
    constexpr int Width = 720;
    constexpr int Height = 1280;
    constexpr int Frames = 180;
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
    for (int frame = 0; frame < Frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
