/*
 * Dresses a trap slot as one kind of obstacle, tests a car against it and, once struck, swaps in
 * its wrecked picture.
 */
#include "minigames/escape/TrapScr.h"

#include "engine/render/Image.h"

namespace Vorsa {

void TrapScr::ReloadTrap(size_t kind, const TrapTypes& type) {
    trapType = kind;
    _type = type;
    destroyed = false;
    sndTime = 0;
    GetNode().Require<Image>().picture = type.normalPic;
    GetNode().SetScale(type.scalePics);
}

bool TrapScr::DestroyTrap() {
    if (_type.destroyPic) {
        GetNode().Require<Image>().picture = _type.destroyPic;
        destroyed = !_type.canDamageAfterDestroy;
    }
    if (Time::Now() <= sndTime + 1) return false;
    sndTime = Time::Now();
    return true;
}

bool TrapScr::IsHitBy(glm::vec2 car, float distanceToHit) const {
    // Half the distance is fixed and half grows with the picture: 2 at a scale of 1.5 reaches 2 /
    // 2 * 2.5 = 2.5.
    return !destroyed && glm::distance(car, GetNode().Position()) <= distanceToHit / 2 * (1 + _type.scalePics);
}

} // namespace Vorsa
