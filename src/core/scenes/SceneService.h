#pragma once

#include "core/scenes/LocationType.h"

namespace Vorsa {

/// Knows which place is on screen: the one that the latest `SceneObject` reported.
class SceneService {
public:
    LocationType CurrentScene() const { return _currentScene; }
    void SetCurrentScene(LocationType scene) { _currentScene = scene; }

private:
    LocationType _currentScene = LocationType::None;
};

} // namespace Vorsa
