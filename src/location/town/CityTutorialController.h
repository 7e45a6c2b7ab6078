#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Records, without showing anything, that the player has closed a dialog on the city screen.
class CityTutorialController : public Component {
    void OnStart() override;
};

} // namespace Vorsa
