#pragma once
// NavObstacle: a solid shape the navigation mesh leaves out, in world space: an oriented box (a rock,
// a wall), a sphere (a boulder) or an upright cylinder (a trunk; a standing capsule too). Only its
// footprint on the ground and its height span matter to the mesh.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fen {

struct NavObstacle {
    enum class Kind : unsigned char { Box, Sphere, Cylinder };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    // A box's half size along its own axes; a sphere or a cylinder keeps its radius in x and a
    // cylinder its half height in y.
    glm::vec3 half{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static NavObstacle box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
        return {Kind::Box, center, halfExtents, rotation};
    }
    static NavObstacle sphere(const glm::vec3& center, float radius) {
        return {Kind::Sphere, center, glm::vec3(radius, radius, radius), {1.0f, 0.0f, 0.0f, 0.0f}};
    }
    static NavObstacle cylinder(const glm::vec3& center, float radius, float halfHeight) {
        return {Kind::Cylinder, center, glm::vec3(radius, halfHeight, radius), {1.0f, 0.0f, 0.0f, 0.0f}};
    }
};

}  // namespace fen
