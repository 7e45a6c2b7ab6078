#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "minigames/NodePool.h"

namespace Vorsa {

class FODTrap;

/// Puts a random trap below the camera every few units of its descent, and takes back those far above it.
class FODTrapController : public Component {
public:
    /// No trap is made below this height.
    void Setup(float bottom) { _bottom = bottom; }
    void StartMove();
    void ResetTraps();
    void SetPaused(bool paused);

private:
    void OnStart() override;
    void OnFrame() override;

    void GenerateTrap();
    float CameraY() const;

    std::vector<Template> _trapObjects;
    /// One for each template.
    std::vector<NodePool<FODTrap>> _trapPools;
    /// None until the first bag is dropped.
    std::optional<float> _nextTrapCameraY;
    float _bottom = 0;
    bool _paused = false;

    BOOST_DESCRIBE_CLASS(FODTrapController, (Component), (), (), (_trapObjects))
};

} // namespace Vorsa
