#include "game/environment/TerrainShape.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/LatticeHash.h"

namespace fen {

namespace {

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise in 0..1 with a smooth blend between lattice points one unit apart.
float valueNoise(float x, float z, int seed) {
    float fx = std::floor(x), fz = std::floor(z);
    int x0 = static_cast<int>(fx), z0 = static_cast<int>(fz);
    float sx = smooth(x - fx), sz = smooth(z - fz);
    float near = latticeHash(x0, z0, seed) + (latticeHash(x0 + 1, z0, seed) - latticeHash(x0, z0, seed)) * sx;
    float far =
        latticeHash(x0, z0 + 1, seed) + (latticeHash(x0 + 1, z0 + 1, seed) - latticeHash(x0, z0 + 1, seed)) * sx;
    return near + (far - near) * sz;
}

// Rolling country: a few octaves of noise, from swells 160 m across down to 20 m bumps, in −1..1.
float rolling(float x, float z, int seed) {
    float sum = 0.0f, amplitude = 0.55f, scale = 1.0f / 160.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * (valueNoise(x * scale, z * scale, seed + octave) * 2.0f - 1.0f);
        amplitude *= 0.5f;
        scale *= 2.0f;
    }
    return sum;
}

// Ridges for the mountains: sharp crests where the noise crosses its middle, 0..1.
float ridges(float x, float z, int seed) {
    float sum = 0.0f, amplitude = 0.6f, scale = 1.0f / 260.0f;
    for (int octave = 0; octave < 3; ++octave) {
        float n = 1.0f - std::abs(valueNoise(x * scale, z * scale, seed + 17 + octave) * 2.0f - 1.0f);
        sum += amplitude * n * n;
        amplitude *= 0.45f;
        scale *= 2.2f;
    }
    return sum;
}

float hillAt(const TerrainShape::Hill& hill, float x, float z) {
    glm::vec2 d((x - hill.centre.x) / hill.radius.x, (z - hill.centre.y) / hill.radius.y);
    float r = glm::length(d);
    return r >= 1.0f ? 0.0f : hill.height * smooth(1.0f - r);
}

// The highest the ground may be near water: its bed 0.8 m below the surface, rising through the shore
// at one metre in two, so that land around water slopes down to it.
float bedLimit(const TerrainShape::Water& water, float x, float z) {
    float a = glm::radians(water.yaw);
    glm::vec2 d(x - water.centre.x, z - water.centre.y);
    // Into the water's own frame (its yaw turned back).
    glm::vec2 local(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    glm::vec2 outside = glm::max(glm::abs(local) - water.halfSize, glm::vec2(0.0f));
    float inside = std::min(std::max(std::abs(local.x) - water.halfSize.x, std::abs(local.y) - water.halfSize.y), 0.0f);
    float distance = glm::length(outside) + inside;
    return water.level - 0.8f + std::max(distance + 1.5f, 0.0f) * 0.5f;
}

}  // namespace

float TerrainShape::outsidePlayArea(float x, float z) const {
    glm::vec2 p(x, z);
    glm::vec2 outside = glm::max(glm::max(playAreaMin - p, p - playAreaMax), glm::vec2(0.0f));
    return glm::length(outside);
}

float TerrainShape::heightAt(float x, float z) const {
    float out = outsidePlayArea(x, z);
    float height = 0.0f;
    if (out > 0.0f) {
        float shore = smooth(std::min(out / shoreWidth, 1.0f));
        // The country starts level with the plain and swells as it goes out.
        height += shore * roughness * (rolling(x, z, seed) + 0.35f);
        if (out > rangeDistance * 0.6f) {
            float rise = smooth(std::clamp((out - rangeDistance * 0.6f) / (rangeDistance * 0.6f), 0.0f, 1.0f));
            height += rise * rangeHeight * (0.25f + ridges(x, z, seed));
        }
    }
    for (const Hill& hill : hills) height += hillAt(hill, x, z);
    for (const Water& water : waters) height = std::min(height, bedLimit(water, x, z));
    return height;
}

}  // namespace fen
