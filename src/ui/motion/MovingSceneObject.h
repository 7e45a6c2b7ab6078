#pragma once

#include "ui/motion/ProgressSceneObject.h"

#include <optional>

namespace Vorsa {

/// Moves its node along a line, or along a curve that bends towards a middle point. Points are `Node::Position`s.
class MovingSceneObject : public ProgressSceneObject {
public:
    void Move(glm::vec2 start, glm::vec2 dest, CompleteHandler completeHandler = {});
    /// A node followed by an earlier move stays the destination.
    void Move(glm::vec2 start, glm::vec2 middle, glm::vec2 dest, CompleteHandler completeHandler = {});
    /// Follows the destination while it moves.
    void Move(glm::vec2 start, glm::vec2 middle, Node& destTransform, CompleteHandler completeHandler = {});

private:
    void OnProgressChange(float progress) override;

    glm::vec2 _startPosition{0};
    std::optional<glm::vec2> _middlePosition;
    glm::vec2 _destPosition{0};
    Ref<Node> _destTransform;
    BOOST_DESCRIBE_CLASS(MovingSceneObject, (ProgressSceneObject), (), (), ())
};

} // namespace Vorsa
