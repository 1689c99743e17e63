#pragma once
// SphereCollider: a sphere of `radius` around the collider's centre; a scaled object scales the
// radius by its largest scale factor.

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace fen {

class SphereCollider : public Collider {
public:
    float radius() const { return size; }
    void setRadius(float radius);

    WorldShape worldShape() const override { return shapeOn(gameObject()); }
    // The same for the physics world's step: inline, no virtual call, the object passed in.
    WorldShape shapeOn(const GameObject& object) const {
        Placement p = placementOn(object);
        glm::vec3 s = glm::abs(p.scale);
        return WorldShape::sphere(p.center, std::fabs(size) * std::max({s.x, s.y, s.z}));
    }

    static void reflect(Reflection<SphereCollider>& r);

private:
    float size = 0.5f;
};

}  // namespace fen
