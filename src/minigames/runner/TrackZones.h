#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Collider;

/// A piece of the track that acts on whatever enters the sensor on its node.
class TrackZone : public Component {
protected:
    void OnCreated() override;
    /// Puts a copy of the zone's effect, if it has one, at a place in the world.
    void ShowEffect(glm::vec2 position) const;

private:
    virtual void OnEntered(Node& visitor) = 0;

    Template _effect;
    BOOST_DESCRIBE_CLASS(TrackZone, (Component), (), (), (_effect))
};

/// Pays the first robber who touches it.
class CoinController : public TrackZone {
    void OnEntered(Node& visitor) override;
    BOOST_DESCRIBE_CLASS(CoinController, (TrackZone), (), (), ())
};

/// The bottom of a hole: the end of any robber who gets there.
class DeadZoneController : public TrackZone {
    void OnEntered(Node& visitor) override;
    BOOST_DESCRIBE_CLASS(DeadZoneController, (TrackZone), (), (), ())
};

/// The edge of a platform, over which a falling robber may tip.
class PlatformDeadZoneController : public TrackZone {
    void OnEntered(Node& visitor) override;
    BOOST_DESCRIBE_CLASS(PlatformDeadZoneController, (TrackZone), (), (), ())
};

} // namespace Vorsa
