#pragma once
// WorldShape: a collider's volume in world space — a sphere, an oriented box or a capsule (a segment
// with a radius: a trunk) — with the overlap test between two of them and the axis-aligned bounds
// the broad phase bins. Touching counts as overlapping.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fen {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

class WorldShape {
public:
    enum class Kind : unsigned char { Sphere, Box, Capsule };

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

    // A capsule around the segment of `halfLength` either side of `center` along the rotation's up
    // axis, `radius` thick.
    static WorldShape capsule(const glm::vec3& center, const glm::quat& rotation, float radius, float halfLength) {
        WorldShape s;
        s.shapeKind = Kind::Capsule;
        s.middle = center;
        s.half = glm::vec3(radius, halfLength, 0.0f);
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
    // A capsule's segment; a sphere's is its centre.
    glm::vec3 segmentStart() const {
        return shapeKind == Kind::Capsule ? middle - turn * glm::vec3(0, half.y, 0) : middle;
    }
    glm::vec3 segmentEnd() const {
        return shapeKind == Kind::Capsule ? middle + turn * glm::vec3(0, half.y, 0) : middle;
    }

    Bounds bounds() const;
    bool overlaps(const WorldShape& other) const;
    // The point of the shape nearest to `point` (the point itself when inside).
    glm::vec3 nearestPoint(const glm::vec3& point) const;

private:
    Kind shapeKind = Kind::Sphere;
    glm::vec3 middle{0.0f};
    // A sphere keeps its radius in x, a capsule its radius in x and its half length in y.
    glm::vec3 half{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace fen
