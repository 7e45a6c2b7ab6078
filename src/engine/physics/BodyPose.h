#pragma once

#include "engine/scene/Node.h"

namespace Vorsa {

/// A place and a turn in the world.
struct BodyPose {
    static BodyPose Of(const Node& node) { return {node.Position(), node.WorldRotation()}; }

    bool operator==(const BodyPose&) const = default;

    glm::vec2 position{0};
    float degrees = 0;
};

} // namespace Vorsa
