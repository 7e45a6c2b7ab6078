#include "engine/scene/Random.h"

#include "engine/scene/PerRun.h"

#include <random>

namespace Vorsa::Random {
namespace {

// The standard fixes the engine's output but not that of its distributions, so those are not used.
struct Dice {
    std::mt19937_64 engine;
};

} // namespace

void Seed(uint64_t seed) { PerRun<Dice>().engine.seed(seed); }

double Value() { return static_cast<double>(PerRun<Dice>().engine() >> 11) * 0x1p-53; }

int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Value() * (static_cast<double>(max) - min)));
}

float Range(float min, float max) { return min + static_cast<float>(Value()) * (max - min); }

} // namespace Vorsa::Random
