/*
 * Opens the task list on a tap and keeps the pulse and badge in step with whether a prize waits.
 * The state is worked out from the task controller on enable, on start and when the dialog calls
 * back, while a message that a task was completed switches it on directly.
 */
#include "progression/tasks/TaskPulseButton.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "progression/prizes/RewardEffects.h"
#include "progression/tasks/TaskController.h"
#include "story/locks/LockType.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/motion/YoYoEffect.h"

namespace Vorsa {

void TaskPulseButton::OnCreated() {
    _yoYoEffect = &GetNode().Require<YoYoEffect>();
    GetNode().Require<Button>().Clicked.Add(this, [this] {
        // The button may be gone by the time the dialog calls back, so the callback holds a `Ref`
        // and tests it.
        VorsaDialogsContainer::Current().ShowTasksListDialog([self = Ref(this)](Dialog&) {
            if (self) self->PulseIfPrizeWaits();
        });
    });
}

void TaskPulseButton::OnEnabled() {
    if (LockUtils::IsAvailable(LockType::DailyTasks)) PulseIfPrizeWaits();
    Messenger::AddListener(MessageKeys::TaskCompleted, this, &TaskPulseButton::OnTaskCompleted);
}

// The controller may have been enabled, and have loaded its tasks, only after this button.
void TaskPulseButton::OnStart() {
    if (LockUtils::IsAvailable(LockType::DailyTasks)) PulseIfPrizeWaits();
}

void TaskPulseButton::OnDisabled() { Messenger::RemoveListeners(this); }

void TaskPulseButton::OnTaskCompleted() const {
    if (!LockUtils::IsAvailable(LockType::DailyTasks)) return;
    SetPulse(true);
    RewardEffects::PlaySound("task_done");
}

void TaskPulseButton::PulseIfPrizeWaits() const {
    const auto* controller = Find<TaskController>();
    // Without a controller in the scene the pulse goes off.
    SetPulse(controller && controller->HasNotTakenTasks());
}

void TaskPulseButton::SetPulse(bool on) const {
    _yoYoEffect->SetEnabled(on);
    if (_badge) _badge->SetActive(on);
}

} // namespace Vorsa
