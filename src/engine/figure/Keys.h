#pragma once

#include "engine/content/Value.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <span>

namespace Vorsa {

template <class T> struct Key {
    float time = 0;
    T value{};
};

/// The keys of a channel in time order. A list is spread evenly over the clip; a map goes from seconds to values.
std::vector<Key<const Value*>> ReadKeys(const Value& keys, float clipLength);

/// A number that changes over a clip. Before the first key and after the last it holds their values.
class Curve {
public:
    Curve() = default;
    /// Without an ease it runs smoothly through the keys and never overshoots one.
    Curve(const Value& keys, float clipLength, std::optional<Ease> ease);

    explicit operator bool() const { return !_points.empty(); }
    /// Needs a key.
    float At(float time) const;
    float AtOr(float time, float unkeyed) const { return _points.empty() ? unkeyed : At(time); }

private:
    struct Point {
        float time;
        float value;
        float slope;
    };

    std::vector<Point> _points;
    std::optional<Ease> _ease;
};

/// A value that jumps at its keys.
template <class T> class Steps {
public:
    Steps() = default;
    template <class Convert> Steps(const Value& keys, float clipLength, Convert convert) {
        for (const auto& [time, value] : ReadKeys(keys, clipLength)) _keys.push_back({time, convert(*value)});
    }

    /// Null before the first key.
    const T* At(float time) const {
        const T* current = nullptr;
        for (const Key<T>& key : _keys)
            if (key.time <= time) current = &key.value;
        return current;
    }

private:
    std::vector<Key<T>> _keys;
};

/// The curves that move, turn and scale one thing.
struct MotionCurves {
    /// Takes the entry if it names one of these curves.
    bool Read(const Value& channel, float clipLength, std::optional<Ease> ease);

    Curve x;
    Curve y;
    Curve rotation;
    Curve scaleX;
    Curve scaleY;
};

using ClipEvents = std::vector<Key<std::string>>;

ClipEvents ReadEvents(const Value& events, float clipLength);
/// The `ease` entry that stands among a thing's channels.
std::optional<Ease> ReadEase(const Value& channels);
/// Fails at the first entry of the map that is not among the known ones.
void CheckEntries(const Value& map, std::initializer_list<std::string_view> known);

} // namespace Vorsa
