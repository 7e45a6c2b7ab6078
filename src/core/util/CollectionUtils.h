#pragma once

#include "engine/scene/Random.h"

namespace Vorsa::CollectionUtils {

/// An element at an index from `minIndex` up to but excluding `maxIndex`; a negative bound means the list's own.
/// Throws `std::out_of_range` when the index lies outside the list.
template <class List> decltype(auto) Random(List& list, int minIndex = -1, int maxIndex = -1) {
    const int end = maxIndex < 0 ? static_cast<int>(list.size()) : maxIndex;
    return list.at(static_cast<size_t>(Vorsa::Random::Range(minIndex < 0 ? 0 : minIndex, end)));
}

} // namespace Vorsa::CollectionUtils
