#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace Vorsa {

struct WindowEvent {
    /// `Exposed`: the window lost its picture or took a new size, and has to be drawn anew.
    enum class Kind { Move, Press, Release, Wheel, Back, Minimised, Restored, Exposed, FocusLost, FocusGained, Quit };

    Kind kind;
    /// In the logical screen's pixels, from its top left corner.
    glm::vec2 position{0};
    float notches = 0;
};

/// The desktop's display, looked for before the game starts anything else, so that a game without one says only that.
/// Keep it until the window has closed.
class Display {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is none.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Shows the text in a message box of the desktop and waits for the player to close it; without a display it
    /// does nothing. For a game that ends before its window can say why, when it may have no terminal.
    static void ShowMessage(const std::string& title, const std::string& text);
};

/// The game's window with its drawing surface. Closing it, SIGINT and SIGTERM all arrive as `Quit`, and so does SIGHUP
/// (its terminal closed) once `WatchHangUp` has run.
class Window {
public:
    enum class Place { Desktop, Offscreen };

    /// On the desktop it opens as large as the logical screen, or as the display allows. Throws
    /// `std::runtime_error`, with one line for the player, when there is no display.
    Window(glm::ivec2 screenPixels, Place place);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Surface() const { return _renderer.get(); }
    void SetIcon(const std::filesystem::path& png);
    /// Whether the window shows just the parts of the drawing that `Present` is given and keeps all of it as it is
    /// from frame to frame, so that a frame need only draw what changed. Only without a graphics card, where every
    /// pixel drawn costs the processor, and where the desktop's GL can copy a part of the drawing to the window
    /// (GLX_MESA_copy_sub_buffer): the drawing is then never swapped away.
    bool KeepsDrawing() const { return _copySubBuffer != nullptr; }
    /// Shows the frame drawn: where the window keeps its drawing, only the `parts` given, in the window's pixels from
    /// its top left; no parts, as by default, show the whole window. Offscreen, also waits until the frame is drawn:
    /// nothing else there makes the driver draw it, and the frames it holds back pile up. False when the window let go
    /// of its drawing, as it does once it has a new size, so that the next frame is to be drawn anew.
    bool Present(std::span<const SDL_Rect> parts = {});
    static void KeepAwake(bool awake);
    /// The next event that matters to the game, if one is waiting.
    static std::optional<WindowEvent> Poll();

private:
    /// Under X, sets `_copySubBuffer` where the desktop's GL draws without a graphics card and can copy a part of the
    /// drawing to the window.
    void FindCopySubBuffer();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    void (*_finish)() = nullptr;
    /// The desktop's GL copying a part of the drawing to the window, which it needs to be given.
    void (*_copySubBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
    glm::ivec2 _presentedSize{0};
};

} // namespace Vorsa
