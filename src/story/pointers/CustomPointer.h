#pragma once

#include "engine/scene/Component.h"
#include "story/tutorial/TutorNameId.h"

namespace Vorsa {

/// A pointer in the world that belongs to one step and goes when that step is finished.
class CustomPointer : public Component {
public:
    void Setup(TUTOR_NAME_ID id);

private:
    virtual void AnimatePointer() = 0;
    virtual void RemovePointer() = 0;
};

/// Makes an arrow hop up from its parent's origin for ever, by the same number of pixels in any space.
void StartHopping(Node& arrow);

} // namespace Vorsa
