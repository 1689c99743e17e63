#pragma once
// SphereCollider: a sphere of `radius` around the collider's centre; a scaled object scales the
// radius by its largest scale factor.

#include "platform/physics/Collider.h"

namespace fen {

class SphereCollider : public Collider {
public:
    float radius() const { return size; }
    void setRadius(float radius);

    WorldShape worldShape() const override;

    static void reflect(Reflection<SphereCollider>& r);

private:
    float size = 0.5f;
};

}  // namespace fen
