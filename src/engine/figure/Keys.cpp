/*
 * Turns the keyed channels of a clip into curves and events and samples the curves. `ReadKeys`
 * gives each key a time within the clip and sorts the keys, and the curve and event readers build
 * on that order. The keys it returns point into the content that was read, so their values are
 * converted while that content is still alive.
 */
#include "engine/figure/Keys.h"

#include "engine/content/Read.h"

#include <algorithm>

namespace Vorsa {

// A bare text is one key at time 0, which holds for the whole clip.
std::vector<Key<const Value*>> ReadKeys(const Value& keys, float clipLength) {
    if (keys.IsText()) return {{0, &keys}};
    if (keys.items.empty()) keys.Fail("expected at least one key");
    // Three items over 2 seconds are 1 second apart, at 0, 1 and 2. A single item divides by 1
    // instead of 0 and lies at 0.
    const float spacing = clipLength / static_cast<float>(std::max<size_t>(keys.items.size() - 1, 1));
    std::vector<Key<const Value*>> result;
    for (const Value& item : keys.items) {
        // Rounding could push the last key just past the end, where the check below would reject
        // it.
        const float time = keys.IsList() ? std::min(spacing * static_cast<float>(result.size()), clipLength)
                                         : ReadAs<float>({Value::Kind::Text, item.line, item.file, {}, item.key, {}});
        if (time < 0 || time > clipLength) item.Fail("the key lies outside its clip");
        result.push_back({time, &item});
    }
    // Stable, so keys that share a time keep their written order and the later one takes over from
    // that time on.
    std::ranges::stable_sort(result, {}, &Key<const Value*>::time);
    return result;
}

Curve::Curve(const Value& keys, float clipLength, std::optional<Ease> ease) : _ease(ease) {
    for (const auto& [time, value] : ReadKeys(keys, clipLength)) _points.push_back({time, ReadAs<float>(*value), 0});
    const auto slopeAfter = [this](size_t i) {
        const float span = _points[i + 1].time - _points[i].time;
        // Two keys at one time make a jump, which counts as flat instead of dividing by zero.
        return span > 0 ? (_points[i + 1].value - _points[i].value) / span : 0;
    };
    // The harmonic mean keeps the curve between its keys; at a turning point it comes to rest.
    for (size_t i = 1; i + 1 < _points.size(); ++i) {
        const float before = slopeAfter(i - 1);
        const float after = slopeAfter(i);
        // Slopes of 1 and 3 give 1.5. The first and last points keep slope 0, so the curve starts
        // and ends at rest.
        if (before * after > 0) _points[i].slope = 2 * before * after / (before + after);
    }
}

float Curve::At(float time) const {
    // Strictly later, so `span` below is never zero, even where keys share a time.
    const auto next = std::ranges::find_if(_points, [time](const Point& point) { return point.time > time; });
    if (next == _points.begin()) return next->value;
    const Point& from = *(next - 1);
    if (next == _points.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    if (_ease) return from.value + rise * Eased(*_ease, t);
    // A cubic Hermite: the slopes are per second, and `span` turns them into rise per unit of `t`.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

bool MotionCurves::Read(const Value& channel, float clipLength, std::optional<Ease> ease) {
    static constexpr std::pair<std::string_view, Curve MotionCurves::*> Channels[] = {
        {"x", &MotionCurves::x},           {"y", &MotionCurves::y},           {"rotation", &MotionCurves::rotation},
        {"scaleX", &MotionCurves::scaleX}, {"scaleY", &MotionCurves::scaleY}, {"scale", &MotionCurves::scaleX},
        {"scale", &MotionCurves::scaleY}};
    bool known = false;
    // No early exit, since "scale" stands in the table twice and fills both axes. Where "scale"
    // and "scaleX" are both given, the one read last wins.
    for (const auto& [name, curve] : Channels) {
        if (channel.key != name) continue;
        this->*curve = Curve(channel, clipLength, ease);
        known = true;
    }
    return known;
}

ClipEvents ReadEvents(const Value& events, float clipLength) {
    ClipEvents result;
    // A clip may have no events, but `ReadKeys` fails on an empty map.
    if (events.AsMap().empty()) return result;
    for (const auto& [time, name] : ReadKeys(events, clipLength)) result.push_back({time, name->AsText()});
    return result;
}

std::optional<Ease> ReadEase(const Value& channels) {
    const Value* ease = channels.Find("ease");
    return ease ? std::optional(ReadAs<Ease>(*ease)) : std::nullopt;
}

void CheckEntries(const Value& map, std::initializer_list<std::string_view> known) {
    for (const Value& entry : map.AsMap())
        if (std::ranges::find(known, entry.key) == known.end()) entry.Fail("unknown entry '" + entry.key + "'");
}

} // namespace Vorsa
