/*
 * Builds the world sphere from placement() and size, and offers radius for reflection through
 * setRadius(), so such edits also reach shapeEdited().
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace fen {

WorldShape SphereCollider::worldShape() const {
    Placement p = placement();
    glm::vec3 s = glm::abs(p.scale);
    // A negative size or scale still gives a usable radius: size -0.5 at scale (1, -3, 2) yields
    // 1.5.
    return WorldShape::sphere(p.center, std::fabs(size) * std::max({s.x, s.y, s.z}));
}

void SphereCollider::setRadius(float radius) {
    size = radius;
    shapeEdited();
}

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    r.inherit<Collider>().property<float>(
        "radius", [](const SphereCollider& c) { return c.radius(); },
        [](SphereCollider& c, float v) { c.setRadius(v); });
}

}  // namespace fen
