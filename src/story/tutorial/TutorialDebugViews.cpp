/*
 * Shows developers where the tutorial stands: labels take the enumerator names of a step's rawID
 * and productType, and a listener set up at start logs each completed step.
 */
#include "story/tutorial/TutorialDebugViews.h"

#include "core/util/EnumName.h"
#include "engine/render/Label.h"
#include "story/tutorial/StepCompletion.h"
#include "story/tutorial/Tutor.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void TutorialViewDebug::Refresh(const Tutor& step) const {
    id->SetText(EnumName(step.rawID));
    task->SetText(EnumName(step.productType));
}

void TutorHelperArrowActivator::OnStart() {
    ListenForCompletedSteps(
        this, [](TUTOR_NAME_ID step) { spdlog::error("TASK COMPLETE - Current tutorial step: {}", EnumName(step)); });
}

} // namespace Vorsa
