/*
 * Scene changes are requested at any moment but carried out in SwitchIfDue. A direct Load takes
 * precedence and drops the background loads; otherwise the oldest background load is served, one
 * per call. SwitchTo then ends the old scene, remembers its opening pictures and builds the new
 * one.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Preload.h"
#include "engine/content/Project.h"
#include "engine/content/TreeBuilder.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Errors.h"
#include "engine/scene/World.h"

namespace Vorsa {
namespace {

/// What each scene showed first on its last visit: a better guide to preloading than its files, which name figures
/// only by their sheets and much that a save never shows.
struct OpeningPictures {
    std::map<std::string, std::vector<std::string>> byScene;
};

std::string FileOf(const std::string& scene) {
    std::string file = "Scenes/" + scene;
    if (!PerRun<ContentLibrary>().Exists(file)) throw ContentError("unknown scene '" + scene + "'");
    return file;
}

} // namespace

SceneLoad::SceneLoad(std::string name, bool withPictures, std::vector<std::string> knownPictures)
    : _name(std::move(name)),
      _preload(std::make_unique<Preload>(FileOf(_name), withPictures, std::move(knownPictures))) {}

SceneLoad::~SceneLoad() = default;

void Scenes::Load(std::string name) {
    // Called for its exception alone, so an unknown name fails before anything has changed.
    FileOf(name);
    _next = std::move(name);
    _loads.clear();
    PerRun<World>().SetHalted(true);
}

void Scenes::Load(int buildIndex) { Load(Project::Current().scenes.at(static_cast<size_t>(buildIndex))); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    // A scene not visited before gets an empty list here.
    const std::vector<std::string>& shownLastTime = PerRun<OpeningPictures>().byScene[name];
    return _loads.emplace_back(std::make_shared<SceneLoad>(std::move(name), preloadPictures, shownLastTime));
}

void Scenes::SwitchIfDue() {
    if (_next) {
        SwitchTo(*std::exchange(_next, std::nullopt));
        return;
    }
    if (_loads.empty()) return;
    const std::shared_ptr<SceneLoad> load = _loads.front();
    if (!load->_ready && (waitForLoads || load->_preload->IsFinished())) {
        load->_preload->Finish();
        load->_ready = true;
    }
    if (!load->_ready || !load->allowActivation) return;
    // Removed before the switch, because the new scene's components may call Load, which empties
    // the queue. The local pointer keeps the load alive until Completed has been raised.
    _loads.pop_front();
    SwitchTo(load->_name);
    load->_done = true;
    Guard(nullptr, [&] { load->Completed(); });
}

void Scenes::SwitchTo(const std::string& name) {
    World& world = PerRun<World>();
    // Looked up first, so that an error here leaves the old scene standing.
    const Blueprint& scene = Blueprint::Of(PerRun<ContentLibrary>().File(FileOf(name)));
    world.DestroyScene();
    // The caller has already emptied `_next`, so a value here was set while the old scene was
    // being destroyed. The world then stays halted until the next switch brings that scene.
    world.SetHalted(_next.has_value());
    // Must come before the atlas is cleared and while `_current` still names the old scene.
    PerRun<OpeningPictures>().byScene[_current] = PerRun<Atlas>().OpeningPictures();
    PerRun<Atlas>().Clear();

    _current = name;
    world.pixelsPerUnit = scene.pixelsPerUnit;
    Guard(nullptr, [&] { ActiveChanged(); });
    TreeBuilder(scene.children, nullptr).Activate();
    Guard(nullptr, [&] { Loaded(); });
}

} // namespace Vorsa
