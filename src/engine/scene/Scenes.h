#pragma once

#include "engine/scene/Event.h"

#include <deque>
#include <optional>
#include <string>

namespace Vorsa {

class Preload;

/// A scene being loaded in the background.
class SceneLoad {
public:
    SceneLoad(std::string name, bool withPictures, std::vector<std::string> knownPictures);
    ~SceneLoad();

    const std::string& Name() const { return _name; }
    /// Whether the scene could be shown now.
    bool IsReady() const { return _ready; }
    bool IsDone() const { return _done; }

    /// While false, the finished load waits and the old scene stays.
    bool allowActivation = true;
    /// Raised when the scene has become the current one, before its components start.
    Event<> Completed;

private:
    friend class Scenes;

    std::string _name;
    std::unique_ptr<Preload> _preload;
    bool _ready = false;
    bool _done = false;
};

/// Replaces the scene, always at the end of a frame. Reached as `PerRun<Scenes>()`.
class Scenes {
public:
    const std::string& Current() const { return _current; }

    /// The old scene runs no further step, and background loads are dropped. An unknown scene is an error at once.
    void Load(std::string name);
    void Load(int buildIndex);
    /// Loads become current in the order they were asked for.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    /// Whether any load is waiting to replace the scene.
    bool IsLoading() const { return _next || !_loads.empty(); }

    /// The engine's call at the end of a frame.
    void SwitchIfDue();

    /// Raised between the end of the old scene and the creation of the new one.
    Event<> ActiveChanged;
    /// Raised when the new scene's components are created and enabled, before they start.
    Event<> Loaded;

    /// Makes background loads end after one frame, whatever the disk does, so that a scripted run repeats exactly.
    bool waitForLoads = true;
    bool preloadPictures = false;

private:
    void SwitchTo(const std::string& name);

    std::string _current;
    std::optional<std::string> _next;
    std::deque<std::shared_ptr<SceneLoad>> _loads;
};

} // namespace Vorsa
