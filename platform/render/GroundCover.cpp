/*
 * Scatters placement matrices over a grid of ground cells near the eye and keeps the list between
 * calls. A call first compares its arguments and the ground's version with those of the last
 * build, and returns the stored list when they agree. Otherwise it records the new values and
 * walks the square of cells around the eye. The result refers to a member, so a later rebuild
 * overwrites what the caller holds.
 */
#include "platform/render/GroundCover.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/Ground.h"

namespace fen {

namespace {

constexpr float cell = 2.0f;

float hash01(int x, int z, unsigned salt) {
    // Negative cell numbers wrap to large unsigned values, so they hash like others. The salt
    // gives one cell separate values for presence, offset, size and turn.
    unsigned h = static_cast<unsigned>(x) * 73856093U ^ static_cast<unsigned>(z) * 19349663U ^ salt * 83492791U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

bool onWater(const std::vector<glm::mat4>& toWaters, const glm::vec3& p) {
    for (const glm::mat4& toLocal : toWaters) {
        glm::vec3 local(toLocal * glm::vec4(p, 1.0f));
        // A unit square ends at 0.5, so 0.55 adds a margin of a tenth. Height is not tested.
        if (std::abs(local.x) < 0.55f && std::abs(local.z) < 0.55f) return true;
    }
    return false;
}

}  // namespace

const std::vector<glm::mat4>& GroundCover::around(const glm::vec3& eye, float radius, float share,
                                                  const std::vector<glm::mat4>& waters) {
    // Height is left out, so a rising camera alone causes no rebuild. builtAt starts far away,
    // which makes a first call near the origin build the list.
    bool moved = glm::length(glm::vec2(eye.x - builtAt.x, eye.z - builtAt.z)) > 1.0f;
    if (!moved && radius == builtRadius && share == builtShare && Ground::version() == groundVersion &&
        waters == builtWaters)
        return pieces;
    builtWaters = waters;
    std::vector<glm::mat4> toWaters;
    toWaters.reserve(waters.size());
    for (const glm::mat4& w : waters) toWaters.push_back(glm::inverse(w));
    builtAt = eye;
    builtRadius = radius;
    builtShare = share;
    groundVersion = Ground::version();
    pieces.clear();
    // A radius of 5 gives ceil(2.5) = 3 cells each way; the distance test below trims the square
    // to a circle.
    int reach = static_cast<int>(std::ceil(radius / cell));
    int cx = static_cast<int>(std::floor(eye.x / cell)), cz = static_cast<int>(std::floor(eye.z / cell));
    for (int j = cz - reach; j <= cz + reach; ++j) {
        for (int i = cx - reach; i <= cx + reach; ++i) {
            if (hash01(i, j, 1) > share) continue;
            float x = (static_cast<float>(i) + hash01(i, j, 2)) * cell;
            float z = (static_cast<float>(j) + hash01(i, j, 3)) * cell;
            if (glm::length(glm::vec2(x - eye.x, z - eye.z)) > radius) continue;
            float y = Ground::heightAt(x, z);
            // Adds the height changes over half a metre along x and along z: 0.3 and 0.2 make 0.5,
            // which is too steep.
            float slope = std::abs(Ground::heightAt(x + 0.5f, z) - y) + std::abs(Ground::heightAt(x, z + 0.5f) - y);
            if (slope > 0.45f || y < -0.3f || onWater(toWaters, {x, y, z})) continue;
            float size = 0.8f + 0.6f * hash01(i, j, 4);
            glm::mat4 m = glm::translate(glm::mat4(1.0f), {x, y, z});
            m = glm::rotate(m, hash01(i, j, 5) * 6.2831853f, {0, 1, 0});
            pieces.push_back(glm::scale(m, glm::vec3(size)));
        }
    }
    return pieces;
}

}  // namespace fen
