#include "platform/physics/CharacterCapsule.h"

#include <algorithm>
#include <cmath>

namespace fen {

namespace {

using Push = CharacterCapsule::Push;

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

// Away from `from` over the ground; straight along +x when standing right on it.
glm::vec2 awayFrom(const glm::vec2& at, const glm::vec2& from, float& distance) {
    glm::vec2 d = at - from;
    distance = glm::length(d);
    return distance > 1e-6f ? d / distance : glm::vec2(1.0f, 0.0f);
}

// The core segment's nearest point to the capsule's axis, and the sideways reach of the two
// radii at the height between them.
Push outOfRounded(const CharacterCapsule& c, const WorldShape& solid) {
    float r = c.radius;
    glm::vec3 axisLow(c.at.x, c.bottom + r, c.at.y);
    glm::vec3 axisHigh(c.at.x, std::max(c.top - r, c.bottom + r), c.at.y);
    glm::vec3 a = solid.segmentStart();
    glm::vec3 ab = solid.segmentEnd() - a;
    // The axis is upright: the nearest points are found on the solid's segment by its height and
    // sideways distance, sampled finely enough for a trunk or a boulder.
    float best = 1e30f;
    glm::vec3 onSolid = a;
    glm::vec3 onAxis = axisLow;
    constexpr int samples = 8;
    float lengthSquared = glm::dot(ab, ab);
    for (int i = 0; i <= (lengthSquared > 0.0f ? samples : 0); ++i) {
        glm::vec3 q = a + ab * (static_cast<float>(i) / samples);
        glm::vec3 p(c.at.x, std::clamp(q.y, axisLow.y, axisHigh.y), c.at.y);
        float d = glm::dot(p - q, p - q);
        if (d < best) {
            best = d;
            onSolid = q;
            onAxis = p;
        }
    }
    float reach = r + solid.radius();
    float dy = onAxis.y - onSolid.y;
    if (std::fabs(dy) >= reach) return {};
    float sideways = std::sqrt(reach * reach - dy * dy);
    float distance = 0.0f;
    glm::vec2 direction = awayFrom(c.at, flat(onSolid), distance);
    float depth = sideways - distance;
    return depth > 0.0f ? Push{depth, direction} : Push{};
}

// The box's footprint over the ground in its own turn, against the capsule's circle, where their
// heights meet.
Push outOfBox(const CharacterCapsule& c, const WorldShape& box) {
    Bounds b = box.bounds();
    if (b.max.y < c.bottom || b.min.y > c.top) return {};
    glm::mat3 axes = box.axes();
    glm::vec2 u = flat(axes[0]);
    if (glm::length(u) < 0.1f) u = glm::vec2(axes[2].z, -axes[2].x);
    u = glm::normalize(u);
    glm::vec2 v(-u.y, u.x);
    glm::vec3 e = box.halfExtents();
    glm::vec2 half(0.0f);
    for (int k = 0; k < 3; ++k) {
        glm::vec2 axis = flat(axes[k]);
        half.x += std::fabs(glm::dot(axis, u)) * e[k];
        half.y += std::fabs(glm::dot(axis, v)) * e[k];
    }
    glm::vec2 d = c.at - flat(box.center());
    glm::vec2 local(glm::dot(d, u), glm::dot(d, v));
    glm::vec2 nearest = glm::clamp(local, -half, half);
    glm::vec2 out = local - nearest;
    float distance = glm::length(out);
    if (distance > 1e-6f) {
        float depth = c.radius - distance;
        if (depth <= 0.0f) return {};
        glm::vec2 n = out / distance;
        return {depth, n.x * u + n.y * v};
    }
    // Inside the footprint: out through the nearest side.
    glm::vec2 room = half - glm::abs(local);
    if (room.x < room.y) return {room.x + c.radius, (local.x < 0.0f ? -1.0f : 1.0f) * u};
    return {room.y + c.radius, (local.y < 0.0f ? -1.0f : 1.0f) * v};
}

}  // namespace

Push CharacterCapsule::pushOutOf(const WorldShape& solid) const {
    return solid.kind() == WorldShape::Kind::Box ? outOfBox(*this, solid) : outOfRounded(*this, solid);
}

Push CharacterCapsule::pushOutOf(const CharacterCapsule& other) const {
    if (other.top < bottom || other.bottom > top) return {};
    float distance = 0.0f;
    glm::vec2 direction = awayFrom(at, other.at, distance);
    float depth = radius + other.radius - distance;
    return depth > 0.0f ? Push{depth, direction} : Push{};
}

}  // namespace fen
