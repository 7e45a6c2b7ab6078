/*
 * Keeps two sets of values: additions go to _next, lookups read _active, and each Loaded event
 * moves the first into the second.
 */
#include "core/scenes/SceneData.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

std::string SceneData::GetString(std::string_view key) const {
    const auto found = _active.strings.find(key);
    return found == _active.strings.end() ? std::string() : found->second;
}

std::any SceneData::GetObject(std::string_view key) const {
    const auto found = _active.objects.find(key);
    return found == _active.objects.end() ? std::any() : found->second;
}

void SceneData::OnEnabled() {
    _active = _next = {};
    // The exchange leaves _next empty: what scene A adds can be read in B and is gone in C.
    PerRun<Scenes>().Loaded.Add(this, [this] { _active = std::exchange(_next, {}); });
}

void SceneData::OnDisabled() { PerRun<Scenes>().Loaded.Remove(this); }

} // namespace Vorsa
