/*
 * Derives the world capsule from the placement at each call; the setters store the raw value and
 * then call shapeEdited().
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace fen {

WorldShape CapsuleCollider::worldShape() const {
    Placement p = placement();
    glm::vec3 s = glm::abs(p.scale);
    float r = std::fabs(thickness) * std::max(s.x, s.z);
    // The capsule takes the half length of its straight part, without the caps. At scale 1, height
    // 2 and radius 0.5 leave 0.5; radius 1.5 would give -0.5, which is held at 0.
    float halfLength = std::max(std::fabs(length) * s.y * 0.5f - r, 0.0f);
    return WorldShape::capsule(p.center, p.rotation, r, halfLength);
}

void CapsuleCollider::setRadius(float radius) {
    thickness = radius;
    shapeEdited();
}

void CapsuleCollider::setHeight(float height) {
    length = height;
    shapeEdited();
}

void CapsuleCollider::reflect(Reflection<CapsuleCollider>& r) {
    r.inherit<Collider>()
        .property<float>(
            "radius", [](const CapsuleCollider& c) { return c.radius(); },
            [](CapsuleCollider& c, float v) { c.setRadius(v); })
        .property<float>(
            "height", [](const CapsuleCollider& c) { return c.height(); },
            [](CapsuleCollider& c, float v) { c.setHeight(v); });
}

}  // namespace fen
