#pragma once

#include "engine/figure/Playback.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Vorsa {

struct FigureClip;
struct FigureData;
struct Pose;

/// Keeps the time of one track of a figure: the clip that plays, the one it blends from and those that wait. Every
/// event and completion is reported once, in order, however large the step, and any operation may be called meanwhile.
class ClipTrack {
public:
    using Signal = Event<std::string_view>;

    /// A null clip keys nothing, and so blends back to what lies beneath.
    void Play(const FigureClip* clip, Playback playback);
    /// Starts when all before it have reached their end, or the end of their lap.
    void Queue(const FigureClip* clip, Playback playback);
    void Clear();
    void SetTimeScale(float scale) { _current.playback.timeScale = scale; }

    void Advance(float seconds, const Signal& signalled, const Signal& completed);
    /// `scratch` is working space.
    void Apply(const FigureData& data, Pose& pose, Pose& scratch) const;

    const FigureClip* Clip() const { return _current.clip; }
    float Time() const { return _time; }

private:
    struct Entry {
        const FigureClip* clip = nullptr;
        Playback playback;
        Ref<const Object> owner;
    };

    void Start(Entry entry);
    /// These two give false when a listener has put something else on the track.
    bool RaiseEvents(const Signal& signalled);
    bool Complete(const Signal& completed);

    Entry _current;
    float _time = 0;
    size_t _nextEvent = 0;
    bool _ended = true;
    /// Counts the changes of clip, so that a step can tell that its clip is gone.
    unsigned _serial = 0;
    const FigureClip* _previous = nullptr;
    float _previousTime = 0;
    float _mixLeft = 0;
    std::vector<Entry> _waiting;
};

} // namespace Vorsa
