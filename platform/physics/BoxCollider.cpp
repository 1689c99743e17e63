/*
 * Builds the world box afresh from placement and size at each call, and reports size edits through
 * shapeEdited().
 */
#include "platform/physics/BoxCollider.h"

namespace fen {

WorldShape BoxCollider::worldShape() const {
    Placement p = placement();
    // A size of 2 scaled by -3 gives a half extent of 3.
    return WorldShape::box(p.center, p.rotation, glm::abs(extent * p.scale) * 0.5f);
}

void BoxCollider::setSize(const glm::vec3& size) {
    extent = size;
    shapeEdited();
}

void BoxCollider::reflect(Reflection<BoxCollider>& r) {
    r.inherit<Collider>().property<glm::vec3>(
        "size", [](const BoxCollider& c) { return c.size(); }, [](BoxCollider& c, glm::vec3 v) { c.setSize(v); });
}

}  // namespace fen
