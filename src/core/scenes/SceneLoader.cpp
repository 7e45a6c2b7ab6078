/*
 * Announces each request through NewSceneDemanded, then passes it to the run's Scenes.
 */
#include "core/scenes/SceneLoader.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

void SceneLoader::LoadScene(int buildIndex) {
    NewSceneDemanded();
    PerRun<Scenes>().Load(buildIndex);
}

void SceneLoader::LoadScene(std::string name) {
    NewSceneDemanded();
    PerRun<Scenes>().Load(std::move(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(std::string name, std::function<void()> completed) {
    NewSceneDemanded();
    // Stored after the announcement, so a listener that throws leaves the earlier action in place.
    _completed = std::move(completed);
    auto load = PerRun<Scenes>().LoadAsync(std::move(name));
    load->Completed.Add(this, &SceneLoader::OnLoadCompleted);
    return load;
}

void SceneLoader::OnLoadCompleted() {
    // Emptied before the call, so the action may start another load with its own completion action
    // without losing it.
    if (const auto completed = std::exchange(_completed, nullptr)) completed();
}

} // namespace Vorsa
