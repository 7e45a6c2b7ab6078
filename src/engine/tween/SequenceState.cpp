/*
 * Keeps entries sorted by start time and plays them by moving each nested tween to its own share
 * of the sequence's time. Apply walks the entries already begun, after Undo has taken back those
 * that a backward move leaves. Nothing inside the sequence reports while its time runs backwards.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Vorsa {

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    _lastAppendTime = duration;
    Insert(duration, std::move(tween));
}

void SequenceState::Insert(float time, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    if (tween->loops < 0) throw std::logic_error("a sequence cannot hold an endless tween");
    tween->nested = true;
    // The delay becomes part of the start, because MoveTo does not wait for one: time 2 with delay
    // 0.5 starts at 2.5.
    const float start = time + std::exchange(tween->delay, 0);
    Add({start, std::move(tween), nullptr});
}

void SequenceState::Add(Entry entry) {
    duration = std::max(duration, entry.start + (entry.tween ? static_cast<float>(entry.tween->TotalDuration()) : 0));
    // Entries with equal starts keep the order in which they were added.
    _entries.insert(std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start), std::move(entry));
}

void SequenceState::Apply(float progress, bool report) {
    const bool atEnd = progress >= 1;
    const float time = std::min(progress, 1.0f) * duration;
    const bool forward = time >= std::exchange(_shownTime, time);
    if (!forward) Undo(time);
    for (size_t i = 0; i < _entries.size() && _entries[i].start <= time; ++i) {
        Entry& entry = _entries[i];
        if (entry.passed) continue;
        const std::shared_ptr<TweenState> tween = entry.tween;
        // At the end the exact total is used, since a rounded difference could fall just short and
        // leave the tween unfinished.
        const double own = atEnd && tween ? tween->TotalDuration() : time - entry.start;
        entry.reached = true;
        // Set before any callback runs, so an interrupted move does not play this entry again.
        entry.passed = !tween || own >= tween->TotalDuration();
        const bool reports = report && forward;
        if (tween && tween->IsAlive()) {
            if (!Report([&] { tween->MoveTo(own, reports); })) return;
        } else if (reports && !Report(entry.callback)) {
            return;
        }
    }
}

void SequenceState::Undo(float time) {
    // Last first, so that where several tweens change one value the earliest start value is left.
    for (Entry& entry : _entries | std::views::reverse) {
        // Going back to 3, a tween from 2 to 5 becomes playable again and keeps its reached mark;
        // one from 4 to 6 returns to its start.
        if (entry.start + (entry.tween ? entry.tween->TotalDuration() : 0) > time) entry.passed = false;
        if (entry.start <= time || !std::exchange(entry.reached, false)) continue;
        if (entry.tween && entry.tween->IsAlive()) entry.tween->MoveTo(0, false);
    }
}

void SequenceState::Reset() {
    TweenState::Reset();
    Undo(-1);
    _shownTime = 0;
    for (const Entry& entry : _entries)
        if (entry.tween) entry.tween->Reset();
}

void SequenceState::Release() {
    TweenState::Release();
    // The runner drops living nested tweens without releasing them, so that falls to the sequence.
    for (const Entry& entry : _entries)
        if (entry.tween) entry.tween->Release();
    _entries.clear();
}

} // namespace Vorsa
