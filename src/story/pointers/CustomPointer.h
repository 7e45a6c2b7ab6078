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

/// From a worker's feet, in the location's units: beside the middle of the head, an arrow's tip just clear of it, on
/// the right of the head; the arrow then turns a quarter to point left.
inline constexpr glm::vec2 BesideHead{0.6f, 0.85f};

/// Turns a pointer that stands over a worker's head to point at the head from the side that faces the middle of the
/// location, for the workers on the roof: over them stands the boss's cloud.
void PointFromBeside(Node& pointer);

/// Makes an arrow hop up from its parent's origin for ever, by the same number of pixels in any space.
void StartHopping(Node& arrow);

} // namespace Vorsa
