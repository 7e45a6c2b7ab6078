#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "story/tutorial/TutorNameId.h"
#include "story/tutorial/TutorialHighlightType.h"

namespace Vorsa {

class Node;

struct TutorialBlackoutData {
    glm::vec2 BlackoutSize{0};
    glm::vec2 BlackoutOffset{0};
};

/// How a step narrows the screen down to one item. Sizes are in pixels.
struct TutorialInteractionMaskData {
    TutorialHighlightType HighlightType = TutorialHighlightType::NONE;
    /// The step whose end lifts the mask.
    TUTOR_NAME_ID ID = TUTOR_NAME_ID::Null;
    glm::vec2 Size{0};
    /// Seconds for which every touch is swallowed.
    float Delay = 0;
    TutorialBlackoutData BlackoutData{};
    Ref<Node> TargetTransform{};
};

} // namespace Vorsa
