#pragma once

#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vorsa {

/// The value at `t`, from 0 to 1, of keys that are spread evenly over that range; `fallback` without keys.
template <class T> T SampleGradient(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    const T& from = keys[before];
    const T& to = keys[std::min(before + 1, keys.size() - 1)];
    if constexpr (std::is_same_v<T, Color>)
        return Mix(from, to, place - std::floor(place));
    else
        return std::lerp(from, to, place - std::floor(place));
}

} // namespace Vorsa
