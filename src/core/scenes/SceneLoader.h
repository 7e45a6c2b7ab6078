#pragma once

#include "engine/scene/Event.h"

#include <string>

namespace Vorsa {

class SceneLoad;

/// Every change of scene goes through here. An exception from a `NewSceneDemanded` listener stops the load.
class SceneLoader : public Object {
public:
    /// Replaces the scene at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string name);

    /// Loads in the background. One completion action is kept at a time: the latest runs, once, when any load
    /// completes.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, std::function<void()> completed = {});

    /// Raised first in every request.
    Event<> NewSceneDemanded;

private:
    void OnLoadCompleted();

    std::function<void()> _completed;
};

} // namespace Vorsa
