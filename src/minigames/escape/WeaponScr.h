#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// A dropped spike. It spins until its fall ends, and wrecks the first pursuer that runs over it.
class WeaponScr : public Component {
public:
    /// Switches it on a little to one side of the place.
    void StartWeapon(glm::vec2 position, float liveTime);
    void WeaponUpdate();

    bool IsSpent() const { return timer <= 0; }
    glm::vec2 ContactPoint() const { return pic->Position(); }

private:
    void OnCreated() override;
    void StopFall() { rotateSpeed = 0; }

    Ref<Node> pic;
    /// The seconds it has left.
    float timer = 0;
    /// Degrees a frame.
    float rotateSpeed = 0;

    BOOST_DESCRIBE_CLASS(WeaponScr, (Component), (), (), (pic))
};

} // namespace Vorsa
