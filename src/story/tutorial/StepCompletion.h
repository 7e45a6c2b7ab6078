#pragma once

#include "engine/scene/Object.h"
#include "story/tutorial/TutorNameId.h"

#include <functional>

namespace Vorsa {

/// Calls the listener with each step that the player finishes, for as long as the owner lives.
void ListenForCompletedSteps(const Object* owner, std::function<void(TUTOR_NAME_ID)> listener);

} // namespace Vorsa
