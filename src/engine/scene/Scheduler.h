#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Vorsa {

/// A routine or a timer, and what it is waiting for.
struct Job {
    bool IsOver() const;
    bool IsDue() const;
    void Await(Wait next);

    Ref<Component> owner;
    /// The owner's count of stops when the job began; the job is over once that count has moved on.
    unsigned generation = 0;
    bool stopped = false;

    Wait wait;
    double dueTime = 0;
    int64_t sinceFrame = 0;

    Routine routine;
    std::coroutine_handle<> resumePoint;

    std::function<void()> action;
    float period = 0;
};

/// Runs the routines and timers of all components, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle StartTimer(Component& owner, float delay, float period, std::function<void()> action);

    void RunDue() { Run(false); }
    void RunEndOfFrame() { Run(true); }
    /// Frees the jobs that are over. Not to be called from inside one.
    void Sweep();

    size_t Count() const { return _jobs.size(); }

private:
    void Run(bool endOfFrame);
    static void Resume(Job& job);
    static void Fire(Job& job);

    std::vector<std::shared_ptr<Job>> _jobs;
};

} // namespace Vorsa
