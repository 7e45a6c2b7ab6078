#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The game's one source of chance. The same seed gives the same draws on every machine.
namespace Vorsa::Random {

void Seed(uint64_t seed);
/// From 0 up to but excluding 1.
double Value();
/// From `min` up to but excluding `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

template <class List> decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("drew from an empty list");
    return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list))))];
}

} // namespace Vorsa::Random
