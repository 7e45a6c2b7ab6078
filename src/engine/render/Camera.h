#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Shows the world around its node. Without one, the screen shows the origin at the pictures' own size.
class Camera : public Component {
public:
    /// The camera in use: the one enabled last. Null when the scene has none.
    static Camera* Main();
    /// From a space's positions to the screen.
    static Affine ViewOf(Space space);
    static glm::vec2 WorldToScreen(glm::vec2 position) { return ViewOf(Space::World) * position; }
    static glm::vec2 ScreenToWorld(glm::vec2 position) { return ViewOf(Space::World).Inverse() * position; }

    /// The part of the world that is on screen.
    Rect VisibleArea() const;

    /// Half the height that it shows, in world units.
    float orthographicSize = 6.4f;
    Color background = Color::Hex(0x1d1533);

private:
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (orthographicSize, background), (), ())
};

} // namespace Vorsa
