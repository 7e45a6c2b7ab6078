#pragma once

#include "core/util/TextMap.h"
#include "engine/scene/Component.h"

#include <any>

namespace Vorsa {

/// Hands values to the next scene, which can read them from its start step on, and only that scene.
class SceneData : public Component {
public:
    void AddString(std::string key, std::string text) { _next.strings[std::move(key)] = std::move(text); }
    void AddObject(std::string key, std::any object) { _next.objects[std::move(key)] = std::move(object); }

    /// Empty when the previous scene added nothing under the key.
    std::string GetString(std::string_view key) const;
    std::any GetObject(std::string_view key) const;

private:
    struct Bundle {
        TextMap<std::string> strings;
        TextMap<std::any> objects;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    Bundle _active;
    Bundle _next;
};

} // namespace Vorsa
