/*
 * Steps one track's clip through time and hands over to the waiting entries as it ends. Advance
 * spends its seconds lap by lap: it moves the time to the clip's end or short of it, raises the
 * events passed, completes the lap and carries the rest into the next lap or entry. Start is the
 * one place where the clip changes; it raises `_serial`, by which the code after a callback learns
 * that its clip was replaced.
 */
#include "engine/figure/ClipTrack.h"

#include "engine/figure/Pose.h"

namespace Vorsa {
namespace {

/// Bounds the work of one step at an absurd time scale.
constexpr int MaxLapsPerStep = 1000;

} // namespace

void ClipTrack::Play(const FigureClip* clip, Playback playback) {
    _waiting.clear();
    const Object* owner = playback.owner;
    Start({clip, std::move(playback), owner});
}

void ClipTrack::Queue(const FigureClip* clip, Playback playback) {
    const Object* owner = playback.owner;
    if (_ended && _waiting.empty())
        Start({clip, std::move(playback), owner});
    else
        _waiting.push_back({clip, std::move(playback), owner});
}

void ClipTrack::Clear() { Play(nullptr, {.mix = 0}); }

void ClipTrack::Start(Entry entry) {
    _previous = _current.clip;
    _previousTime = _time;
    // Apply reads `_previous` whenever `_mixLeft` is above 0, so without an earlier clip there
    // must be no mix.
    _mixLeft = _previous ? entry.playback.mix : 0;
    _current = std::move(entry);
    _time = 0;
    _nextEvent = 0;
    _ended = !_current.clip;
    ++_serial;
}

void ClipTrack::Advance(float seconds, const Signal& signalled, const Signal& completed) {
    _mixLeft = std::max(_mixLeft - seconds, 0.0f);
    for (int lap = 0; lap < MaxLapsPerStep; ++lap) {
        if (_ended) {
            if (_waiting.empty()) return;
            Start(std::move(_waiting.front()));
            _waiting.erase(_waiting.begin());
            continue;
        }
        const float scale = _current.playback.timeScale;
        if (scale <= 0 || seconds <= 0) return;

        const float length = _current.clip->length;
        const float secondsToEnd = (length - _time) / scale;
        const bool reachesEnd = seconds >= secondsToEnd;
        _time = reachesEnd ? length : std::min(_time + seconds * scale, length);
        // With length 2, time 1.5, scale 0.5 and 1.5 seconds, the end is 1 second off and 0.5 is
        // left for what follows.
        seconds -= secondsToEnd;
        if (!RaiseEvents(signalled) || !reachesEnd || !Complete(completed)) return;
    }
}

bool ClipTrack::RaiseEvents(const Signal& signalled) {
    const unsigned serial = _serial;
    const ClipEvents& events = _current.clip->events;
    while (serial == _serial && _nextEvent < events.size() && events[_nextEvent].time <= _time)
        signalled(events[_nextEvent++].value);
    return serial == _serial;
}

bool ClipTrack::Complete(const Signal& completed) {
    const unsigned serial = _serial;
    const FigureClip& clip = *_current.clip;
    // A looping clip also ends here once something waits, which lets a queued entry take over at
    // the lap's end.
    _ended = !_current.playback.loop || !_waiting.empty();
    if (!_ended) {
        _time = 0;
        _nextEvent = 0;
    }
    // A copy, since the callback may replace the entry that holds it.
    const auto onComplete = _current.playback.onComplete;
    if (onComplete && (!_current.playback.owner || _current.owner)) onComplete();
    completed(clip.name);
    return serial == _serial;
}

void ClipTrack::Apply(const FigureData& data, Pose& pose, Pose& scratch) const {
    if (_mixLeft > 0) {
        scratch = pose;
        scratch.Apply(data, *_previous, _previousTime);
    }
    if (_current.clip) pose.Apply(data, *_current.clip, _time);
    // The weight goes from 0 to 1: with a mix of 0.4 and 0.1 left it is 0.75.
    if (_mixLeft > 0) pose.BlendFrom(scratch, 1 - _mixLeft / _current.playback.mix);
}

} // namespace Vorsa
