/*
 * Turns the progress that the base class reports into a position on a line or a curve. The Move
 * overloads set the path before they call Run, because Run reports the first progress at once. An
 * empty _middlePosition selects the line.
 */
#include "ui/motion/MovingSceneObject.h"

#include "core/util/MathA.h"

namespace Vorsa {

void MovingSceneObject::Move(glm::vec2 start, glm::vec2 dest, CompleteHandler completeHandler) {
    _startPosition = start;
    _middlePosition.reset();
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void MovingSceneObject::Move(glm::vec2 start, glm::vec2 middle, glm::vec2 dest, CompleteHandler completeHandler) {
    _startPosition = start;
    _middlePosition = middle;
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void MovingSceneObject::Move(glm::vec2 start, glm::vec2 middle, Node& destTransform, CompleteHandler completeHandler) {
    _destTransform = &destTransform;
    Move(start, middle, destTransform.Position(), std::move(completeHandler));
}

void MovingSceneObject::OnProgressChange(float progress) {
    if (!_middlePosition) {
        // An interpolator may leave the range 0 to 1; the clamp keeps the node between the ends.
        GetNode().SetPosition(glm::mix(_startPosition, _destPosition, glm::clamp(progress, 0.0f, 1.0f)));
        return;
    }
    // Read at each step, so the curve's end follows a moving node.
    const glm::vec2 dest = _destTransform ? _destTransform->Position() : _destPosition;
    GetNode().SetPosition(MathA::Bezier3(_startPosition, *_middlePosition, dest, progress));
}

} // namespace Vorsa
