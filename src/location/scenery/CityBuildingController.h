#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class CameraController;
class LocationController;
class StairsView;

/// Grows the City's wall and stairs with its floors and keeps the street at the foot of them. It must start after the
/// location controller.
class CityBuildingController : public Component {
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void UpdateBuilding();
    void AddStairs(int required);
    void UpdateStairs() const;

    Ref<LocationController> _locationController;
    Ref<CameraController> _cameraController;
    /// The top piece, of which the others are copies.
    Ref<StairsView> _stairsStartObject;
    /// Hangs from its top edge, and is sized to reach the ground.
    Ref<Node> _wallRenderer;
    Ref<Node> _groundObject;
    float _groundBotOffset = 0.9f;
    std::vector<Ref<StairsView>> _stairs;

    BOOST_DESCRIBE_CLASS(CityBuildingController, (Component), (), (),
                         (_locationController, _cameraController, _stairsStartObject, _wallRenderer, _groundObject,
                          _groundBotOffset))
};

} // namespace Vorsa
