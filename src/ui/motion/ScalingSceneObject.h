/*
 * Stores three scales and starts the inherited run, whose progress then blends them into the
 * node's scale.
 */
#pragma once

#include "core/util/MathA.h"
#include "ui/motion/ProgressSceneObject.h"

namespace Vorsa {

/// Changes its node's scale evenly, or along a curve that bends towards a middle value.
class ScalingSceneObject : public ProgressSceneObject {
public:
    void Scale(glm::vec2 start, glm::vec2 dest, CompleteHandler completeHandler = {}) {
        // With the mean as middle the curve is even: from 1 to 3 the middle is 2, and a progress
        // of 0.25 gives 1.5.
        Scale(start, (start + dest) * 0.5f, dest, std::move(completeHandler));
    }

    void Scale(glm::vec2 start, glm::vec2 middle, glm::vec2 dest, CompleteHandler completeHandler = {}) {
        // The scales are stored before Run, which shows the end at once when there is no duration.
        _startScale = start;
        _middleScale = middle;
        _destScale = dest;
        Run(std::move(completeHandler));
    }

private:
    void OnProgressChange(float progress) override {
        GetNode().SetScale(MathA::Bezier3(_startScale, _middleScale, _destScale, progress));
    }

    glm::vec2 _startScale{1};
    glm::vec2 _middleScale{1};
    glm::vec2 _destScale{1};
    BOOST_DESCRIBE_CLASS(ScalingSceneObject, (ProgressSceneObject), (), (), ())
};

} // namespace Vorsa
