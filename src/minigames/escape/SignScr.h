#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Label;

/// A pointer along the edge of its parent's rectangle, shown while its target is out of sight. Its tip keeps half its
/// width and a margin from the edge, so that all of it stays inside at any rotation.
class SignScr : public Component {
public:
    /// The destination's pointer glides, and shows how far there is to go.
    void PointAt(Node& node, Picture picture, bool destination, glm::vec2 camera);
    void Follow(glm::vec2 camera);
    /// False once the target has been destroyed or has gone back to its pool.
    bool HasTarget() const { return target && target->IsActive(); }

private:
    /// Half of the rectangle within which the tip moves.
    glm::vec2 Reach() const;
    glm::vec2 EdgePoint(glm::vec2 camera) const;
    float EdgeRotation() const;
    void SetDistance(double distance);

    Ref<Label> _distance;
    Ref<Node> target;
    bool isDestination = false;

    BOOST_DESCRIBE_CLASS(SignScr, (Component), (), (), (_distance))
};

} // namespace Vorsa
