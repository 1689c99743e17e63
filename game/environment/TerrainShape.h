#pragma once
// TerrainShape: the height of an environment's ground at any (x, z), from a short description. The
// play area, where the levels place their animals, coins and goals, is a plain at height 0; past its
// edge the ground rises over `shoreWidth` metres into rolling country `roughness` metres deep and,
// `rangeDistance` metres out, into a ring of mountains up to `rangeHeight` metres that closes the
// horizon. Hills rise smoothly out of the ground wherever they stand, and the ground sinks under
// water so that every lake and river has a bed. The same description gives the same ground on
// every machine (no random state), so what is drawn is what is walked on.

#include <vector>

#include <glm/glm.hpp>

namespace fen {

struct TerrainShape {
    struct Hill {
        glm::vec2 centre;
        // Footprint radii along x and z.
        glm::vec2 radius;
        float height;
    };
    struct Water {
        glm::vec2 centre;
        glm::vec2 halfSize;
        // Turn about +Y in degrees (a positive yaw turns +Z towards +X).
        float yaw;
        float level;
    };

    glm::vec2 playAreaMin{0.0f};
    glm::vec2 playAreaMax{0.0f};
    float shoreWidth = 40.0f;
    float roughness = 6.0f;
    float rangeDistance = 320.0f;
    float rangeHeight = 90.0f;
    int seed = 1;
    std::vector<Hill> hills;
    std::vector<Water> waters;

    float heightAt(float x, float z) const;
    // How far (x, z) lies outside the play area, 0 inside.
    float outsidePlayArea(float x, float z) const;
};

}  // namespace fen
