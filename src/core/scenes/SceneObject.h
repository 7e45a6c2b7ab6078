#pragma once

#include "core/Context.h"
#include "core/scenes/SceneService.h"

namespace Vorsa {

/// Tells the `SceneService` which place its scene shows.
class SceneObject : public Component {
    void OnCreated() override {
        if (Context::Exists()) Context::SceneService().SetCurrentScene(_locationType);
    }

    LocationType _locationType = LocationType::None;

    BOOST_DESCRIBE_CLASS(SceneObject, (Component), (), (), (_locationType))
};

} // namespace Vorsa
