#include "platform/physics/SphereCollider.h"

namespace fen {

void SphereCollider::setRadius(float radius) {
    size = radius;
    shapeEdited();
}

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    r.inherit<Collider>().property<float>("radius", [](const SphereCollider& c) { return c.radius(); },
                                          [](SphereCollider& c, float v) { c.setRadius(v); });
}

}  // namespace fen
