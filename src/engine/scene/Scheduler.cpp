/*
 * Runs coroutines and timers as jobs in one list. A routine runs at once up to its first wait,
 * which is stored in its job; later passes of Run resume it when the wait is due. Nested routines
 * share the job of the outermost one, and the job's resume point is the innermost sleeper. Jobs
 * that are over are skipped until Sweep frees them.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Errors.h"
#include "engine/scene/World.h"

namespace Vorsa {
namespace {

/// Frame times are rounded, so sixty of them can fall a hair short of a second.
constexpr double ToleranceSeconds = 1e-5;

} // namespace

bool Job::IsOver() const {
    if (stopped || !owner) return true;
    // Timers and routines have separate counts, so one kind can be stopped without the other.
    return generation != (action ? owner->_timerGeneration : owner->_routineGeneration);
}

bool Job::IsDue() const {
    if (wait.kind == Wait::For::EndOfFrame) return true;
    // A wait begun in this frame cannot end in it, even with zero seconds.
    if (sinceFrame == Time::Frame()) return false;
    if (wait.kind == Wait::For::Condition) return wait.condition();
    return (wait.kind == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + ToleranceSeconds >= dueTime;
}

void Job::Await(Wait next) {
    wait = std::move(next);
    dueTime = (wait.kind == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
    sinceFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && !job->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto job = _job.lock()) job->stopped = true;
}

Routine::Sleep Routine::promise_type::await_transform(Wait wait) const {
    // A condition that already holds lets the routine run on without suspending.
    if (wait.kind == Wait::For::Condition && wait.condition()) return {true};
    job->Await(std::move(wait));
    return {false};
}

void Routine::Sleep::await_suspend(Coroutine sleeper) const noexcept { sleeper.promise().job->resumePoint = sleeper; }

Routine::Coroutine Routine::Call::await_suspend(Coroutine caller) const noexcept {
    inner.promise().job = caller.promise().job;
    inner.promise().caller = caller;
    return inner;
}

void Routine::Call::await_resume() const {
    // Carries an inner routine's exception into its caller, which can catch it at the `co_await`.
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::Return::await_suspend(Coroutine finished) const noexcept {
    if (finished.promise().caller) return finished.promise().caller;
    return std::noop_coroutine();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // A copy of the pointer, not a reference: the routine may start further jobs, and the list may
    // then move its elements.
    const auto job = _jobs.emplace_back(std::make_shared<Job>());
    job->owner = &owner;
    job->generation = owner._routineGeneration;
    // Taken before the move below, which leaves the argument empty.
    job->resumePoint = routine._coroutine;
    routine._coroutine.promise().job = job.get();
    job->routine = std::move(routine);
    Guard(&owner, [&] { Resume(*job); });
    return RoutineHandle(job);
}

RoutineHandle Scheduler::StartTimer(Component& owner, float delay, float period, std::function<void()> action) {
    if (!action) return {};
    const auto& job = _jobs.emplace_back(std::make_shared<Job>());
    job->owner = &owner;
    job->generation = owner._timerGeneration;
    job->action = std::move(action);
    job->period = period;
    job->Await(Seconds(delay));
    return RoutineHandle(job);
}

void Scheduler::Run(bool endOfFrame) {
    const World& world = PerRun<World>();
    // The count is fixed beforehand, so jobs started during the pass wait for a later one.
    for (size_t i = 0, count = _jobs.size(); i < count && !world.IsHalted(); ++i) {
        Job& job = *_jobs[i];
        if (job.IsOver() || (job.wait.kind == Wait::For::EndOfFrame) != endOfFrame) continue;
        Guard(job.owner.Get(), [&] {
            if (job.IsDue()) job.action ? Fire(job) : Resume(job);
        });
    }
}

void Scheduler::Resume(Job& job) {
    job.resumePoint.resume();
    const Routine::Coroutine outermost = job.routine._coroutine;
    if (!outermost.done()) return;
    job.stopped = true;
    if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
}

void Scheduler::Fire(Job& job) {
    // Set before the action runs, so that a Stop from inside a repeating action is not
    // overwritten.
    job.stopped = job.period <= 0;
    // Counts from the due time, not from now, so delays do not add up: a timer of period 0.5 due
    // at 2.0 but fired at 2.1 is next due at 2.5.
    job.dueTime += job.period;
    job.action();
}

void Scheduler::Sweep() {
    std::erase_if(_jobs, [](const auto& job) { return job->IsOver(); });
}

} // namespace Vorsa
