/*
 * Forwards the operations of a handle to the state it shares with its copies and the runner.
 * Setters go through With, which ignores empty and ended tweens, while sequence operations go
 * through AsSequence, which throws for anything else. Operations that take control interrupt the
 * state, so that a move under way, perhaps the one whose callback is calling, goes no further.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vorsa {
namespace {

template <class Field, class New>
Tween With(const std::shared_ptr<TweenState>& state, Field TweenState::*field, New&& value) {
    // An ended state gets no new callbacks: one that holds this handle would keep the state alive
    // through itself.
    if (state && state->IsAlive()) (*state).*field = std::forward<New>(value);
    return Tween(state);
}

SequenceState& AsSequence(const std::shared_ptr<TweenState>& state) {
    auto* sequence = dynamic_cast<SequenceState*>(state.get());
    if (!sequence) throw std::logic_error("this tween is not a sequence");
    return *sequence;
}

} // namespace

Tween Tween::SetEase(Ease ease) const { return With(_state, &TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(_state, &TweenState::delay, seconds); }
Tween Tween::SetTimeScale(float scale) const { return With(_state, &TweenState::timeScale, scale); }
Tween Tween::InRealTime() const { return With(_state, &TweenState::realTime, true); }
Tween Tween::KeepAlive() const { return With(_state, &TweenState::keepAlive, true); }

Tween Tween::SetLoops(int count, LoopType type) const {
    With(_state, &TweenState::loopType, type);
    // A count of 0 plays once, and a negative one repeats forever.
    return With(_state, &TweenState::loops, count == 0 ? 1 : count);
}

Tween Tween::OwnedBy(const Object* owner) const {
    With(_state, &TweenState::owner, owner->GetLifetime());
    // Set last, because IsAlive asks the owner as soon as this is true, and With writes only to a
    // living tween.
    return With(_state, &TweenState::hasOwner, true);
}

Tween Tween::OnStart(Callback callback) const { return With(_state, &TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Callback callback) const { return With(_state, &TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnLoop(Callback callback) const { return With(_state, &TweenState::onLoop, std::move(callback)); }
Tween Tween::OnComplete(Callback callback) const { return With(_state, &TweenState::onComplete, std::move(callback)); }
Tween Tween::OnRewind(Callback callback) const { return With(_state, &TweenState::onRewind, std::move(callback)); }

Tween Tween::OnWaypoint(std::function<void(int)> callback) const {
    return With(_state, &TweenState::onWaypoint, std::move(callback));
}

Tween Tween::Append(const Tween& tween) const {
    AsSequence(_state).Append(tween._state);
    return *this;
}

Tween Tween::Join(const Tween& tween) const {
    AsSequence(_state).Join(tween._state);
    return *this;
}

Tween Tween::Insert(float time, const Tween& tween) const {
    AsSequence(_state).Insert(time, tween._state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    AsSequence(_state).AppendInterval(seconds);
    return *this;
}

// A callback does not lengthen the sequence: after 3 seconds of tweens it lands at 3, and a tween
// appended next starts at 3 too, behind it in the list.
Tween Tween::AppendCallback(Callback callback) const { return InsertCallback(Duration(), std::move(callback)); }

Tween Tween::InsertCallback(float time, Callback callback) const {
    AsSequence(_state).InsertCallback(time, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    if (!IsAlive()) return;
    _state->paused = true;
    _state->Interrupt();
}

void Tween::Play() const { With(_state, &TweenState::paused, false); }

void Tween::PlayForward() const {
    // Only a change of direction interrupts, since the move under way was meant for the old one.
    if (IsAlive() && std::exchange(_state->backwards, false)) _state->Interrupt();
    Play();
}

void Tween::PlayBackwards() const {
    if (IsAlive() && !std::exchange(_state->backwards, true)) _state->Interrupt();
    Play();
}

void Tween::Restart() const {
    if (!IsAlive()) return;
    Seek(0);
    // Must follow the seek, which passes a path's first point silently; the reset lets it be
    // reported again. OnStart does not run a second time.
    _state->Reset();
    PlayForward();
}

void Tween::Seek(float seconds) const {
    if (!IsAlive()) return;
    _state->Interrupt();
    // A delay left over would hold the tween still before it played on from the new time.
    _state->delay = 0;
    _state->MoveTo(seconds, false);
}

void Tween::Complete() const {
    // An endless tween has no end to jump to, and one whose completion is being reported must not
    // complete again from its own callback.
    if (!IsAlive() || std::isinf(_state->TotalDuration()) || _state->IsCompleting()) return;
    _state->Interrupt();
    // MoveTo reports a completion only when playing forward.
    _state->backwards = false;
    _state->MoveTo(_state->TotalDuration(), true);
}

void Tween::Kill() const {
    if (!IsAlive()) return;
    _state->killed = true;
    // CrossInto checks just the interruptions after showing a repetition's end, so without this a
    // kill from a waypoint could still be followed by OnLoop.
    _state->Interrupt();
}

bool Tween::IsAlive() const { return _state && _state->IsAlive(); }
bool Tween::IsPlaying() const { return IsAlive() && !_state->paused; }
// Counts through all repetitions, without the delay: halfway through the third of 2 seconds each
// it is 5, while Duration is 2.
float Tween::Elapsed() const { return _state ? static_cast<float>(_state->position) : 0; }
float Tween::Duration() const { return _state ? _state->duration : 0; }

} // namespace Vorsa
