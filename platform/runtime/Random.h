#pragma once
// Random: the one seedable generator of the game.

#include <cstdint>

namespace fen {

class Random {
public:
    static void seed(std::uint32_t value);
    // A whole number in [min, maxExclusive); min when the range is empty.
    static int range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    static float range(float min, float max);
};

}  // namespace fen
