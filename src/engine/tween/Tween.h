#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Vorsa {

class Object;
class TweenState;

/// How a repetition begins: from the start again, backwards, or from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running change, made by the functions of Tweens.h. It plays by itself from the next tween step,
/// takes its start values when it first moves, and ends with its target. An empty or ended handle is harmless, and
/// every operation may be called from inside any of its callbacks.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is `OutQuad`, and `Linear` for sequences and paths.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// Makes it ignore the game's time scale.
    Tween InRealTime() const;
    /// Makes it pause at its end instead of ending, so that it can play backwards or restart; kill it when done.
    Tween KeepAlive() const;
    /// Ends it with a second object too: needed when a callback uses one that may not outlive the target.
    Tween OwnedBy(const Object* owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// At the end of each repetition.
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When playing backwards reaches the start, even if it already stood there. It pauses there.
    Tween OnRewind(Callback callback) const;
    /// For a path: at each point in the order passed, the first too. A pause from here stops exactly on the point.
    Tween OnWaypoint(std::function<void(int)> callback) const;

    /// For a sequence: adds a tween after all so far, beside the last one appended, or at a time. The sequence then
    /// plays it, and the tween's own handle is of no further use.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;

    void Pause() const;
    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Jumps to a time without reporting what lies between; a playing tween plays on from there.
    void Seek(float seconds) const;
    /// Jumps to the end and reports the completion.
    void Complete() const;
    /// Ends it where it is, with no callback.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    float Elapsed() const;
    /// Of one repetition.
    float Duration() const;

private:
    std::shared_ptr<TweenState> _state;
};

} // namespace Vorsa
