#pragma once
// latticeHash: a value in [0, 1] for a point of an integer grid and a seed, the same on every
// machine (no random state): the corner values that the ground's and the textures' noises blend.

namespace fen {

inline float latticeHash(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393U + static_cast<unsigned>(y) * 668265263U +
                 static_cast<unsigned>(seed) * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

}  // namespace fen
