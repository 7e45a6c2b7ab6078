/*
 * Binds the configured clips to the nodes that they key, then moves one clip's time forwards or
 * backwards and applies its keys to those nodes. Play and Seek set the time and show it at once;
 * OnAnimate cuts the frame's time at lap ends and hands the parts to MoveTo, which shows the pose
 * first and then raises the events passed. Listeners may call back in, so Play, Seek and Stop
 * change `_serial`, and the stepping code gives up the rest of its step when it sees a new number.
 */
#include "engine/figure/Animator.h"

#include "engine/content/ContentLibrary.h"
#include "engine/figure/NodeClip.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorsa {

void Animator::OnLoaded() {
    if (!clips || clips->AsMap().empty()) throw std::invalid_argument("an animator needs a clip");
    for (const Value& entry : clips->AsMap()) {
        BoundClip bound{&PerRun<ContentLibrary>().Cached<NodeClip>(entry, [&] { return NodeClip(entry); }), {}};
        for (const NodeClip::NodeKeys& keys : bound.clip->nodes) {
            Node* node = GetNode().Find(keys.source->key);
            if (!node) keys.source->Fail(fmt::format("unknown node '{}'", keys.source->key));
            keys.Check(*node);
            // `nodes` runs parallel to `clip->nodes`, and Show pairs the two by index.
            bound.nodes.emplace_back(node);
        }
        _clips.push_back(std::move(bound));
    }
    // A wrong name in `play` fails here, at load, instead of in OnEnabled.
    if (!play.empty()) Require(play);
}

void Animator::OnEnabled() {
    if (!play.empty()) Play(play);
}

void Animator::Play(std::string_view name) {
    _current = &Require(name);
    Seek(speed < 0 ? _current->clip->length : 0);
    // Must follow Seek, which clears the flag: an event exactly at the starting end is then raised
    // by the first step.
    _atLapStart = true;
}

void Animator::Play() { Play(DefaultClip().clip->name); }

void Animator::Stop() {
    _playing = false;
    ++_serial;
}

void Animator::Seek(float seconds) {
    if (!_current) _current = &DefaultClip();
    _time = std::clamp(seconds, 0.0f, _current->clip->length);
    _playing = true;
    _atLapStart = false;
    ++_serial;
    Show();
}

std::string_view Animator::CurrentClip() const {
    return _current ? std::string_view(_current->clip->name) : std::string_view();
}

float Animator::ClipLength() const { return (_current ? *_current : DefaultClip()).clip->length; }
float Animator::ClipLength(std::string_view name) const { return Require(name).clip->length; }

void Animator::OnAnimate() {
    const bool forwards = speed > 0;
    float left = (realTime ? Time::RealDelta() : Time::Delta()) * std::abs(speed);
    while (_playing && left > 0) {
        const NodeClip& clip = *_current->clip;
        const float end = forwards ? clip.length : 0;
        const float toEnd = std::abs(end - _time);
        const bool reachesEnd = left >= toEnd;
        if (!MoveTo(reachesEnd ? end : _time + (forwards ? left : -left), forwards) || !reachesEnd) return;

        left -= toEnd;
        _playing = clip.loop;
        if (clip.loop) {
            // Going backwards `end` is 0: with length 2, time 0.3 and 0.5 left, MoveTo goes to 0,
            // the time jumps to 2 and the remaining 0.2 leads to 1.8.
            _time = clip.length - end;
            _atLapStart = true;
        }
        const unsigned serial = _serial;
        Completed(clip.name);
        if (serial != _serial) return;
    }
}

bool Animator::MoveTo(float time, bool forwards) {
    const unsigned serial = _serial;
    const float from = std::exchange(_time, time);
    const bool includesFrom = std::exchange(_atLapStart, false);
    const ClipEvents& events = _current->clip->events;
    Show();
    for (size_t i = 0; i < events.size() && serial == _serial; ++i) {
        const auto& event = events[forwards ? i : events.size() - 1 - i];
        const bool passed = event.time >= std::min(from, time) && event.time <= std::max(from, time);
        // An event exactly at `from` belongs to the step that arrived there, so it is raised only
        // at the start of a lap.
        if (passed && (includesFrom || event.time != from)) Signalled(event.value);
    }
    return serial == _serial;
}

void Animator::Show() const {
    // Switching a node can run code that plays another clip.
    const BoundClip& bound = *_current;
    for (size_t i = 0; i < bound.nodes.size() && &bound == _current; ++i)
        if (Node* node = bound.nodes[i].Get()) bound.clip->nodes[i].Apply(*node, _time);
}

const Animator::BoundClip& Animator::Require(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_clips, [name](const BoundClip& bound) { return bound.clip->name == name; });
    if (found == _clips.end()) throw std::invalid_argument(fmt::format("the animator has no clip '{}'", name));
    return *found;
}

const Animator::BoundClip& Animator::DefaultClip() const { return play.empty() ? _clips.at(0) : Require(play); }

} // namespace Vorsa
