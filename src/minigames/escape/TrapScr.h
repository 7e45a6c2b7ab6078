#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// One kind of obstacle on the road map.
struct TrapTypes {
    Picture normalPic;
    /// Without one, the trap is never destroyed.
    Picture destroyPic;
    /// Scales the picture, and the trap's share of the distance at which it is hit.
    float scalePics = 1;
    bool canDamage = false;
    bool canDamageAfterDestroy = false;
};
BOOST_DESCRIBE_STRUCT(TrapTypes, (), (normalPic, destroyPic, scalePics, canDamage, canDamageAfterDestroy))

/// A place on a road map tile where an obstacle of any kind can stand.
class TrapScr : public Component {
public:
    void ReloadTrap(size_t kind, const TrapTypes& type);
    /// Gives whether it should be heard, which is at most once a second.
    bool DestroyTrap();

    size_t Kind() const { return trapType; }
    bool CanDamage() const { return _type.canDamage && !destroyed; }
    bool IsHitBy(glm::vec2 car, float distanceToHit) const;

private:
    TrapTypes _type;
    size_t trapType = 0;
    bool destroyed = false;
    double sndTime = 0;
};

} // namespace Vorsa
