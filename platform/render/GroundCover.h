#pragma once
// GroundCover: the grass tufts, alpine tufts or snow drifts scattered over the ground around the
// camera at the higher quality levels, so that the ground near the eye has something standing on it
// and the player feels the speed. Each 2 m cell of the ground holds at most one, placed by a hash of
// the cell (so a tuft stays where it is as the camera moves), on the ground's height, never on
// steep slopes, in a basin or on a water surface. The list is worked out again only when the camera
// has moved a metre, or the ground or the water has changed.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

class GroundCover {
public:
    // World matrices of the pieces within `radius` of `eye`; `share` is the part of the cells that
    // hold one (0..1); `waters` are the world matrices of the water surfaces (unit squares).
    const std::vector<glm::mat4>& around(const glm::vec3& eye, float radius, float share,
                                         const std::vector<glm::mat4>& waters = {});

private:
    std::vector<glm::mat4> pieces;
    std::vector<glm::mat4> builtWaters;
    glm::vec3 builtAt{1e9f};
    float builtRadius = 0.0f, builtShare = 0.0f;
    unsigned groundVersion = ~0U;
};

}  // namespace fen
