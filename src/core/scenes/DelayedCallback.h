#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Timers that go on across scene changes.
class DelayedCallback : public Component {
public:
    /// Runs the action after a delay in game time, unless a checker was given and has been destroyed by then.
    RoutineHandle Invoke(float delay, std::function<void()> action, const Object* checker = nullptr) {
        const Ref<const Object> needed(checker ? checker : this);
        return Component::Invoke(delay, [needed, action = std::move(action)] {
            if (needed && action) action();
        });
    }

    void StopCor(const RoutineHandle& handle) const { handle.Stop(); }
};

} // namespace Vorsa
