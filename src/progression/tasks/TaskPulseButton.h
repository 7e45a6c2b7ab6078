#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class YoYoEffect;

/// The button that opens the tasks. It pulses while a completed task's prize is waiting.
class TaskPulseButton : public Component {
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void OnTaskCompleted() const;
    void PulseIfPrizeWaits() const;
    void SetPulse(bool on) const;

    Ref<YoYoEffect> _yoYoEffect;
    /// Shown together with the pulse.
    Ref<Node> _badge;

    BOOST_DESCRIBE_CLASS(TaskPulseButton, (Component), (), (), (_badge))
};

} // namespace Vorsa
