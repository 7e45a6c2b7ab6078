#pragma once

#include "engine/scene/RoutineHandle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Vorsa {

/// What a routine waits for; made by `Seconds`, `NextFrame` and their like.
struct Wait {
    enum class For { GameTime, RealTime, EndOfFrame, Condition };

    For kind = For::GameTime;
    float seconds = 0;
    std::function<bool()> condition;
};

/// Every wait but `EndOfFrame`, and `Until` a condition that already holds, lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds, {}}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame, 0, {}}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

/// A coroutine that resumes across frames, run by `Component::StartRoutine`. It can `co_await` a `Wait` or another
/// routine. Pass its arguments by value, and never write one as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Hands control to the scheduler until the job's wait is over.
    struct Sleep {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Coroutine sleeper) const noexcept;
        void await_resume() const noexcept {}
    };

    /// Runs an inner routine to its end.
    struct Call {
        Coroutine inner;
        bool await_ready() const noexcept { return false; }
        Coroutine await_suspend(Coroutine caller) const noexcept;
        void await_resume() const;
    };

    /// Goes back to the calling routine, if there is one.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        Sleep await_transform(Wait wait) const;
        Call await_transform(const Routine& inner) const { return {inner._coroutine}; }

        Job* job = nullptr;
        Coroutine caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

} // namespace Vorsa
