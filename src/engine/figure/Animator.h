#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

struct NodeClip;
struct Value;

/// Plays keyed clips on its node and those around it, one clip at a time. Each event and completion fires once for
/// each time it is passed, in either direction, and anything here may be called from their listeners.
class Animator : public Component {
public:
    /// Shows the clip's first frame at once, or its last while the speed is negative. An unknown clip is an error.
    void Play(std::string_view name);
    /// The clip named by `play`, else the first.
    void Play();
    /// Leaves the nodes as they are.
    void Stop();
    /// Shows a moment of the current clip, without the events in between; a clip that had ended plays on from there.
    void Seek(float seconds);

    /// True until the end or `Stop`, even at speed 0.
    bool IsPlaying() const { return _playing; }
    std::string_view CurrentClip() const;
    float ClipTime() const { return _time; }
    /// Of the current clip, or of the one that `Play` would start.
    float ClipLength() const;
    float ClipLength(std::string_view name) const;

    /// Carries the event's name.
    Event<std::string_view> Signalled;
    /// At the end of the clip or of a lap; carries the clip's name.
    Event<std::string_view> Completed;

    float speed = 1;
    /// Ignores the game's time scale.
    bool realTime = false;

private:
    struct BoundClip {
        const NodeClip* clip;
        std::vector<Ref<Node>> nodes;
    };

    void OnLoaded() override;
    void OnEnabled() override;
    void OnAnimate() override;

    const BoundClip& Require(std::string_view name) const;
    const BoundClip& DefaultClip() const;
    /// Gives false when a listener has taken over.
    bool MoveTo(float time, bool forwards);
    void Show() const;

    /// Started whenever the component is enabled.
    std::string play;
    const Value* clips = nullptr;

    std::vector<BoundClip> _clips;
    const BoundClip* _current = nullptr;
    float _time = 0;
    bool _playing = false;
    /// Whether the events that lie exactly at `_time` are still to be raised.
    bool _atLapStart = false;
    unsigned _serial = 0;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (speed, realTime), (), (play, clips))
};

} // namespace Vorsa
