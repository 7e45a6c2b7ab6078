#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Animator;

/// Sets the map going: its music, and the airship and balloons somewhere along their rounds.
class MapSceneController : public Component {
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

    Ref<Animator> _airshipAnimation;
    Ref<Animator> _ballonAnimation;
    Ref<Animator> _ballonAnimation2;
    BOOST_DESCRIBE_CLASS(MapSceneController, (Component), (), (),
                         (_airshipAnimation, _ballonAnimation, _ballonAnimation2))
};

} // namespace Vorsa
