#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class LocationButton;

/// Tells a player on the map, once for each hunt, that it is over, and offers the way there.
class WantedNotificationController : public Component {
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateWantedState();
    void ShowNotification();

    /// The marker of the hunt's scene.
    Ref<LocationButton> _locationButton;
    BOOST_DESCRIBE_CLASS(WantedNotificationController, (Component), (), (), (_locationButton))
};

} // namespace Vorsa
