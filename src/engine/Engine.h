#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {

struct EngineOptions {
    glm::vec2 screenPixels = Screen::Reference;
    AudioOutput audio = AudioOutput::Silent;
    uint64_t seed = 1;
};

/// One run of the engine: it owns all state, takes the tree through each frame in a fixed order, and tells it what
/// happens to the window. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    /// Quits, and then destroys all other state of the run.
    ~Engine();

    /// The components hear of the quit, then the scene is destroyed, then the lasting nodes.
    static void Quit();

    /// One frame. With `draw` it builds the draw list too, and submits it if the renderer is attached.
    void RunFrame(float realSeconds, bool draw = false);
    /// Draws the tree as it stands, without moving time.
    void Draw();
    /// Whether the last drawing put anything new on the window's surface, to be presented.
    bool DrewAnew() const { return _drewAnew; }
    Renderer& GetRenderer() { return _renderer; }

    /// Pausing takes the focus first; resuming does not give it back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }

private:
    static void AdvanceTime(float realSeconds);
    static void RunFixedSteps();

    Audio _audio;
    RunScope _scope;
    Renderer _renderer;
    bool _paused = false;
    bool _drewAnew = false;
    bool _focused = true;
};

/// Adds the engine's own components to the `TypeRegistry`.
void RegisterEngineTypes();

} // namespace Vorsa
