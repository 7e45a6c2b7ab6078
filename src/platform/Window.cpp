#include "platform/Window.h"

#include "platform/HangUp.h"
#include "platform/WindowSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Vorsa {
namespace {

using Kind = WindowEvent::Kind;

constexpr char NoDisplay[] = "no display was found; start the game from a desktop";

/// X11 names its display in DISPLAY, Wayland in WAYLAND_DISPLAY or else by a socket in XDG_RUNTIME_DIR. Without any
/// of them there is no display to reach, and trying only makes the libraries print their complaints.
bool DisplayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

/// The desktop's message box breaks no line of its own.
std::string Wrapped(const std::string& text) {
    constexpr size_t LineLength = 72;
    std::string wrapped;
    size_t lineStart = 0;
    for (size_t wordStart = 0; wordStart < text.size();) {
        const size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        if (wordStart > 0) wrapped += wordEnd - lineStart > LineLength ? '\n' : ' ';
        if (wrapped.ends_with('\n')) lineStart = wordStart;
        wrapped.append(text, wordStart, wordEnd - wordStart);
        wordStart = wordEnd + 1;
    }
    return wrapped;
}

void StartVideo(Window::Place place) {
    const bool offscreen = place == Window::Place::Offscreen;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL would fall back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(offscreen ? SDL_GetError() : NoDisplay);
}

/// Without a graphics card, Mesa's rasteriser draws with a thread for each core, and every thread it wakes for a frame
/// costs the process more than it saves on a window of this size: with four threads instead of fifteen, one picture
/// over a window of 720 x 1280 costs a quarter less of the processor and the busiest City a tenth less, and both keep
/// 60 frames a second. So it is given a thread for each quarter of those pixels, at least two; the player's own
/// setting holds. It takes no effect with a graphics card.
void LimitSoftwareDrawingThreads(glm::ivec2 windowPixels) {
    constexpr double PixelsEach = 720.0 * 1280 / 4;
    const double wanted = std::ceil(static_cast<double>(windowPixels.x) * windowPixels.y / PixelsEach);
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const auto threads = std::clamp(static_cast<unsigned>(wanted), 2u, cores);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

bool HasWord(const char* text, std::string_view word) {
    for (std::string_view rest = text ? text : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == word) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

glm::ivec2 FittedToDisplay(glm::ivec2 size) {
    constexpr float Share = 0.92f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return FittedWindowSize(size, glm::vec2(usable.w, usable.h) * Share);
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return WindowEvent{Kind::Restored};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Exposed};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::FocusGained};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_MOUSEMOTION: return WindowEvent{Kind::Move, {event.motion.x, event.motion.y}};
    case SDL_MOUSEWHEEL: return WindowEvent{Kind::Wheel, {0, 0}, event.wheel.preciseY};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                           {event.button.x, event.button.y}};
    case SDL_KEYDOWN:
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return std::nullopt;
        return WindowEvent{Kind::Back};
    default: return std::nullopt;
    }
}

} // namespace

Display::Display() {
    if (!DisplayNamed()) throw std::runtime_error(NoDisplay);
    StartVideo(Window::Place::Desktop);
}

Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Display::ShowMessage(const std::string& title, const std::string& text) {
    if (DisplayNamed()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr);
}

Window::Window(glm::ivec2 screenPixels, Place place)
    : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    StartVideo(place);
    const bool desktop = place == Place::Desktop;
    const glm::ivec2 size = desktop ? FittedToDisplay(screenPixels) : screenPixels;
    if (desktop) LimitSoftwareDrawingThreads(size);
    _window.reset(SDL_CreateWindow("Vorsa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, desktop ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer) throw std::runtime_error(std::string("no window could be opened: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return;
    if (!desktop) {
        _finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        return;
    }
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) FindCopySubBuffer();
}

void Window::FindCopySubBuffer() {
    // The window's GL context is current. Its drawable is the window itself.
    const auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!getString || !currentDisplay || !currentDrawable || !extensions) return;
    constexpr unsigned GlRenderer = 0x1F01;
    const auto* renderer = reinterpret_cast<const char*>(getString(GlRenderer));
    const std::string_view name = renderer ? renderer : "";
    const bool software = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    _display = currentDisplay();
    _drawable = currentDrawable();
    if (!software || !_display || !_drawable || !HasWord(extensions(_display, 0), "GLX_MESA_copy_sub_buffer")) return;
    _copySubBuffer = reinterpret_cast<decltype(_copySubBuffer)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

Window::~Window() {
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const std::filesystem::path& png) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(_window.get(), icon.get());
}

bool Window::Present(std::span<const SDL_Rect> parts) {
    if (_copySubBuffer) {
        glm::ivec2 size{0};
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        // GL takes up a new size of the window only at a swap, which leaves nothing of the drawing.
        if (size != std::exchange(_presentedSize, size)) {
            SDL_RenderPresent(_renderer.get());
            return false;
        }
        // SDL hands GL what it holds back, and each copy has GL finish the drawing first. A copy costs more to make
        // than a few more pixels in it: the parts are gathered into the bounds of those that begin in each eighth of
        // the window's rows. GL counts the rows from the bottom.
        SDL_RenderFlush(_renderer.get());
        constexpr int Bands = 8;
        std::array<SDL_Rect, Bands> bounds{};
        if (parts.empty()) bounds[0] = {0, 0, size.x, size.y};
        for (const SDL_Rect& part : parts) {
            SDL_Rect& band =
                bounds[static_cast<size_t>(std::clamp(part.y * Bands / std::max(size.y, 1), 0, Bands - 1))];
            if (band.w == 0)
                band = part;
            else
                SDL_UnionRect(&band, &part, &band);
        }
        for (const SDL_Rect& band : bounds)
            if (band.w > 0 && band.h > 0)
                _copySubBuffer(_display, _drawable, band.x, size.y - band.y - band.h, band.w, band.h);
        return true;
    }
    SDL_RenderPresent(_renderer.get());
    if (_finish) {
        SDL_RenderFlush(_renderer.get());
        _finish();
    }
    return true;
}

void Window::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::optional<WindowEvent> Window::Poll() {
    if (TakeHangUp()) return WindowEvent{Kind::Quit};
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const auto translated = Translate(event)) return translated;
    return std::nullopt;
}

} // namespace Vorsa
