#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Vorsa {

/// The clockwork behind a `Tween`: a position in time that moves through repetitions and reports what it passes.
/// Derived classes say what a progress looks like.
class TweenState {
public:
    TweenState(const Object& target, float duration) : target(&target), duration(duration) {}
    virtual ~TweenState() = default;

    bool IsAlive() const { return !killed && target && (!hasOwner || owner.IsAlive()); }
    double TotalDuration() const;
    /// Whether its completion is being, or has been, reported.
    bool IsCompleting() const { return _finished; }

    void Advance(float seconds);
    /// Shows a time; with `report`, callbacks run on the way, and the move ends early if one of them interrupts it.
    void MoveTo(double time, bool report);
    /// Marks that a callback or a caller has taken control, so that a move under way goes no further.
    void Interrupt() { ++_interruptions; }
    /// Prepares to pass everything again from the start.
    virtual void Reset() { _finished = false; }
    /// Lets go of all that the callbacks hold, which may include the tween itself.
    virtual void Release();

    Ref<const Object> target;
    Lifetime owner;
    bool hasOwner = false;
    float duration;
    float delay = 0;
    float timeScale = 1;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool keepAlive = false;
    bool paused = false;
    bool backwards = false;
    bool killed = false;
    /// Played by a sequence, not by the runner.
    bool nested = false;
    double position = 0;

    Tween::Callback onStart, onUpdate, onLoop, onComplete, onRewind;
    std::function<void(int)> onWaypoint;

protected:
    /// Takes the start values.
    virtual void Begin() {}
    virtual void Apply(float progress, bool report) = 0;

    /// Runs a callback; false when the move must not go on.
    bool Report(const Tween::Callback& callback);
    /// Counts the repetition being shown, from 0.
    int64_t Cycle() const { return _cycle; }

private:
    void Show(double cycleTime, bool report);
    bool CrossInto(int64_t cycle, bool report);

    int64_t _cycle = 0;
    unsigned _interruptions = 0;
    bool _begun = false;
    bool _finished = false;
};

/// All tweens of the run. Reached as `PerRun<TweenRunner>()`.
class TweenRunner {
public:
    ~TweenRunner();

    Tween Add(std::shared_ptr<TweenState> tween);
    void Run();
    /// Calls the action for each tween of the target, or for all without one.
    void ForEach(const Object* target, const std::function<void(const Tween&)>& action);
    size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Vorsa
