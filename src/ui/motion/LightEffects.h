#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Graphic;

/// Lets the graphic on its node glow and dim like a laser beam, and if asked flicker. It raises the frame rate to 100.
class LaserController : public Component {
    void OnStart() override;
    Routine Flicker();

    /// Seconds from dim to bright.
    float _rate = 1;
    bool _isFlashing = false;
    BOOST_DESCRIBE_CLASS(LaserController, (Component), (), (), (_rate, _isFlashing))
};

/// Pulses the flash that beams share: graphics, usually additive, laid over the beams.
class LaserMaterialController : public Component {
    void OnStart() override;

    float _rate = 1;
    std::vector<Ref<Graphic>> _material;
    BOOST_DESCRIBE_CLASS(LaserMaterialController, (Component), (), (), (_rate, _material))
};

/// Makes a light blink off for a moment, again and again, after random pauses.
class LightWeaponsController : public Component {
    void OnStart() override;

    Ref<Graphic> _spriteRenderer;
    float minRand = 0.65f;
    float maxRand = 5;
    BOOST_DESCRIBE_CLASS(LightWeaponsController, (Component), (), (), (_spriteRenderer, minRand, maxRand))
};

} // namespace Vorsa
