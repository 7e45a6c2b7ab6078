#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Image;

enum class PickUpKind { Coin, Speed, Invisibility, Manoeuvre, Weapon };
inline constexpr size_t PickUpKindCount = 5;

/// A pick-up on the road.
class BonusScr : public Component {
public:
    /// Switches it on.
    void Place(PickUpKind kind, Picture picture, glm::vec2 position, float liveTime);
    /// Lets its time pass. It does not vanish before the player's eyes: in view it is given a little more.
    void Age(glm::vec2 camera);
    void Remove() { remove = true; }
    /// Removes it once it has played its animation.
    void StartAnim();

    PickUpKind Kind() const { return bonusType; }
    bool IsWaiting() const { return !remove; }
    bool IsGone() const { return remove && !animStart; }

private:
    void OnCreated() override;
    void EndAnim() { animStart = false; }

    Ref<Image> _picture;
    PickUpKind bonusType = PickUpKind::Coin;
    float bonusTimer = 0;
    bool remove = false;
    bool animStart = false;

    BOOST_DESCRIBE_CLASS(BonusScr, (Component), (), (), (_picture))
};

} // namespace Vorsa
