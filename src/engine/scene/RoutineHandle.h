#pragma once

#include <memory>

namespace Vorsa {

struct Job;

/// Names a running routine or timer. An empty or outdated handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Job> _job;
};

} // namespace Vorsa
