/*
 * Forwards a component's requests to the run's `World` and `Scheduler`, which keep the state of
 * liveness, routines and timers.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"

namespace Vorsa {

void Component::SetEnabled(bool on) {
    enabled = on;
    PerRun<World>().UpdateLiveness(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped unrun and the caller gets an empty handle.
    if (!_node->IsActiveInTree()) return {};
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::Invoke(float delay, std::function<void()> action) {
    // A period of 0 marks a single call. Unlike `StartRoutine`, timers do not ask whether the node
    // is active.
    return PerRun<Scheduler>().StartTimer(*this, delay, 0, std::move(action));
}

RoutineHandle Component::InvokeRepeating(float delay, float period, std::function<void()> action) {
    return PerRun<Scheduler>().StartTimer(*this, delay, period, std::move(action));
}

std::string Component::DebugName() const { return _node->Path() + " (" + TypeName(typeid(*this)) + ")"; }

// An override must not call its base body, since that would count as not overriding the step.
void Component::OnFixedStep() { _kind->Skip(Step::Fixed); }
void Component::OnFrame() { _kind->Skip(Step::Frame); }
void Component::OnAnimate() { _kind->Skip(Step::Animate); }
void Component::OnLateFrame() { _kind->Skip(Step::Late); }
void Component::OnLayout() { _kind->Skip(Step::Layout); }

} // namespace Vorsa
