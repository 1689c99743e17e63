/*
 * Draws from a single generator created on first use and seeded with 1, so a run that never calls
 * seed repeats the same sequence.
 */
#include "platform/runtime/Random.h"

#include <random>

namespace fen {

namespace {

std::mt19937& generator() {
    static std::mt19937 g(1u);
    return g;
}

}  // namespace

void Random::seed(std::uint32_t value) { generator().seed(value); }

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the - 1.
    std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
    return pick(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    double unit = static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace fen
