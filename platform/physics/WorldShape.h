#pragma once
// WorldShape: a collider's volume in world space — a sphere or an oriented box — with the overlap
// test between two of them and the axis-aligned bounds the broad phase bins. Touching counts as
// overlapping.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fen {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

class WorldShape {
public:
    enum class Kind : unsigned char { Sphere, Box };

    static WorldShape sphere(const glm::vec3& center, float radius) {
        WorldShape s;
        s.middle = center;
        s.half = glm::vec3(radius, 0.0f, 0.0f);
        return s;
    }
    // A box turned by `rotation`, with `halfExtents` its half size along each of its own axes.
    static WorldShape box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
        WorldShape s;
        s.shapeKind = Kind::Box;
        s.middle = center;
        s.half = halfExtents;
        s.turn = rotation;
        return s;
    }

    Kind kind() const { return shapeKind; }
    const glm::vec3& center() const { return middle; }
    float radius() const { return half.x; }
    const glm::vec3& halfExtents() const { return half; }
    const glm::quat& rotation() const { return turn; }
    // The box's unit axes as columns.
    glm::mat3 axes() const { return glm::mat3_cast(turn); }

    Bounds bounds() const;
    bool overlaps(const WorldShape& other) const;

private:

    Kind shapeKind = Kind::Sphere;
    glm::vec3 middle{0.0f};
    // A sphere keeps its radius in x.
    glm::vec3 half{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace fen
