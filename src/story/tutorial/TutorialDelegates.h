#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <memory>

namespace Vorsa {

struct Tutor;

/// Listens for the one message that finishes the current step.
class TutorialDelegates {
public:
    explicit TutorialDelegates(std::function<void(const Tutor&)> completeTutor)
        : _completeTutor(std::move(completeTutor)) {}

    /// Stops listening for the earlier step. The step, which may be null, must outlive the listening.
    void UpdateSubscribingToTrigger(const Tutor* step);

private:
    std::function<void(const Tutor&)> _completeTutor;
    /// Owns the listener, so replacing it unsubscribes.
    std::unique_ptr<Object> _subscription;
};

} // namespace Vorsa
