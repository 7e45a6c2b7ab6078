/*
 * Holds the entries of a sequence and the times at which new ones are placed. The duration starts
 * at 0 and grows with what is added, so it serves as the time of the next append.
 */
#pragma once

#include "engine/tween/TweenState.h"

namespace Vorsa {

/// Plays other tweens and callbacks on one line of time.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Object& target) : TweenState(target, 0) { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween) { Insert(_lastAppendTime, std::move(tween)); }
    void Insert(float time, std::shared_ptr<TweenState> tween);
    void InsertCallback(float time, Tween::Callback callback) { Add({time, nullptr, std::move(callback)}); }
    // A tween joined after this starts together with the interval.
    void AppendInterval(float seconds) { _lastAppendTime = std::exchange(duration, duration + seconds); }

    void Reset() override;
    void Release() override;

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenState> tween;
        Tween::Callback callback;
        // Shown at or after its start, so Undo has something to take back.
        bool reached = false;
        // Shown to its end; Apply skips it until Undo clears this.
        bool passed = false;
    };

    void Add(Entry entry);
    void Apply(float progress, bool report) override;
    void Undo(float time);

    /// By start time.
    std::vector<Entry> _entries;
    float _lastAppendTime = 0;
    float _shownTime = 0;
};

} // namespace Vorsa
