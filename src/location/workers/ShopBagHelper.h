#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

/// A bag that waits behind a shop's counter and can be tossed over it.
class ShopBagHelper : public Component {
public:
    void HideBag() const { GetNode().SetLocalPosition(startPoint); }
    Tween JumpBag() const { return Tweens::Jump(GetNode(), endPoint->Position(), JumpHeight, 1, JumpSeconds); }
    void PutBag() const { GetNode().SetPosition(endPoint->Position()); }

private:
    static constexpr float JumpHeight = 2;
    static constexpr float JumpSeconds = 0.5f;

    void OnStart() override { HideBag(); }

    Ref<Node> endPoint;
    glm::vec2 startPoint{0};

    BOOST_DESCRIBE_CLASS(ShopBagHelper, (Component), (), (), (endPoint, startPoint))
};

} // namespace Vorsa
