/*
 * Moves tweens through time and reports what they pass. The runner gives each living tween its
 * frame time; Advance uses up the delay and hands a time to MoveTo, which crosses finished
 * repetitions, shows the new progress through Apply and then reports. Callbacks may seek, pause or
 * kill the tween in the middle of this, so each stage compares the interruption count with the one
 * it began with and stops if it differs.
 */
#include "engine/tween/TweenState.h"

#include "engine/scene/Errors.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// Frame times are rounded, so sixty of them can fall a hair short of a second.
constexpr double ToleranceSeconds = 1e-5;
/// A jump over more repetitions than this leaves the earlier ones out.
constexpr int64_t MaxCyclesPerMove = 1000;

} // namespace

double TweenState::TotalDuration() const {
    // Without a duration even an endless tween has a total of 0 and ends in its first move.
    if (duration <= 0) return 0;
    return loops < 0 ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

void TweenState::Advance(float seconds) {
    if (paused || seconds <= 0) return;
    seconds *= timeScale;
    if (!backwards && delay > 0) {
        delay -= seconds;
        if (delay > 0) return;
        // What the step has beyond the delay is played at once: delay 0.01 and step 0.03 leave
        // 0.02.
        seconds = -std::exchange(delay, 0);
    }
    const double time = position + (backwards ? -seconds : seconds);
    MoveTo(!backwards && time + ToleranceSeconds >= TotalDuration() ? TotalDuration() : time, true);
}

bool TweenState::Report(const Tween::Callback& callback) {
    const unsigned before = _interruptions;
    // A copy runs, since the callback may replace itself.
    if (callback) Guard(target.Get(), Tween::Callback(callback));
    return before == _interruptions && IsAlive();
}

void TweenState::MoveTo(double time, bool report) {
    if (!std::exchange(_begun, true)) {
        Begin();
        // Runs even for a silent move, as in a first Seek.
        if (!Report(onStart)) return;
    }
    const unsigned before = _interruptions;
    const double total = TotalDuration();
    time = std::clamp(time, 0.0, total);
    const int64_t lastCycle = loops < 0 ? INT64_MAX : loops - 1;
    // The exact end belongs to the last repetition: 2 seconds three times at time 6 gives 3, cut
    // to 2. The limit of 1e15 keeps the conversion to an integer in range.
    const int64_t cycle = duration > 0 ? std::min(static_cast<int64_t>(std::min(time / duration, 1e15)), lastCycle) : 0;
    if (!CrossInto(cycle, report)) return;
    position = time;
    Show(time - static_cast<double>(cycle) * duration, report);
    // Leaving the end allows the completion to be reported again on the next arrival.
    if (time < total) _finished = false;
    if (!report || before != _interruptions || !IsAlive() || !Report(onUpdate)) return;

    if (backwards && time <= 0) {
        paused = true;
        Report(onRewind);
    } else if (!backwards && time >= total && !std::exchange(_finished, true)) {
        paused = true;
        // CrossInto reports only repetitions that another one follows, so the last is reported
        // here.
        Report(onLoop);
        if (IsAlive()) Report(onComplete);
        // A callback that restarted or reversed it has unpaused it.
        if (paused && !keepAlive && !nested) killed = true;
    }
}

bool TweenState::CrossInto(int64_t cycle, bool report) {
    const unsigned before = _interruptions;
    // Going back takes the lower repetition at once, without reports; a jump from 0 to 5000 starts
    // crossing at 4000.
    _cycle = std::clamp(_cycle, cycle - MaxCyclesPerMove, cycle);
    while (_cycle < cycle) {
        position = static_cast<double>(_cycle + 1) * duration;
        Show(duration, report);
        if (before != _interruptions) return false;
        ++_cycle;
        // The next repetition passes everything anew, while a yoyo runs back over what it has
        // passed.
        if (loopType != LoopType::Yoyo) Reset();
        if (report && !Report(onLoop)) return false;
    }
    return true;
}

void TweenState::Show(double cycleTime, bool report) {
    // With no duration there is nothing to divide by: it stands at its end, or at its start when
    // backwards.
    float t = duration > 0 ? static_cast<float>(cycleTime / duration) : (backwards ? 0 : 1);
    if (loopType == LoopType::Yoyo && _cycle % 2 == 1) t = 1 - t;
    // Each incremental repetition adds a whole progress: halfway through the third, a linear ease
    // gives 2.5.
    Apply(Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(_cycle) : 0), report);
}

void TweenState::Release() {
    onStart = onUpdate = onLoop = onComplete = onRewind = nullptr;
    onWaypoint = nullptr;
}

TweenRunner::~TweenRunner() {
    // A callback may hold a handle to its own tween, and the two would then never be freed.
    for (const auto& tween : _tweens) tween->Release();
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> tween) { return Tween(_tweens.emplace_back(std::move(tween))); }

void TweenRunner::Run() {
    const World& world = PerRun<World>();
    // The count is taken first, so tweens added by callbacks wait for the next run; indices stay
    // valid when the list grows.
    for (size_t i = 0, count = _tweens.size(); i < count && !world.IsHalted(); ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.nested || !tween.IsAlive()) continue;
        try {
            tween.Advance(tween.realTime ? Time::RealDelta() : Time::Delta());
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& error) {
            // Callbacks are guarded one by one, so this is a setter, which would fail again in every frame.
            tween.killed = true;
            ReportError(tween.target.Get(), error.what());
        }
    }
    // Removal waits until the walk is over, so that no index shifts. Nested tweens leave the list
    // unreleased while alive, since their sequence plays them.
    std::erase_if(_tweens, [](const auto& tween) {
        if (!tween->IsAlive()) tween->Release();
        return tween->nested || !tween->IsAlive();
    });
}

void TweenRunner::ForEach(const Object* target, const std::function<void(const Tween&)>& action) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (const TweenState& tween = *_tweens[i];
            !tween.nested && tween.IsAlive() && (!target || tween.target == target))
            action(Tween(_tweens[i]));
}

} // namespace Vorsa
