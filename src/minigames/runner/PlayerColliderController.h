#pragma once

#include "minigames/runner/TrackZones.h"

namespace Vorsa {

class RunnerPlayerController;

/// The sensor of a robber who waits by the track: once the group has passed it, he falls in behind.
class PlayerColliderController : public TrackZone {
    void OnCreated() override;
    void OnFrame() override;
    void OnEntered(Node& visitor) override;
    void StartMoving();

    Ref<RunnerPlayerController> _playerController;
    /// The last robber who touched the sensor.
    Ref<Node> _otherObject;
    bool _isLeft = false;
    BOOST_DESCRIBE_CLASS(PlayerColliderController, (TrackZone), (), (), (_playerController))
};

} // namespace Vorsa
