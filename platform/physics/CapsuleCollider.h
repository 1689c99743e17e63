#pragma once
// CapsuleCollider: an upright capsule (a tree's trunk, a post) `height` tall from end to end and
// `radius` thick, around the collider's centre along the object's up axis. The object's up scale
// stretches the height, the larger of its other two scales the radius; a capsule shorter than its
// own width is a sphere.

#include "platform/physics/Collider.h"

namespace fen {

class CapsuleCollider : public Collider {
public:
    float radius() const { return thickness; }
    void setRadius(float radius);
    float height() const { return length; }
    void setHeight(float height);

    WorldShape worldShape() const override;

    static void reflect(Reflection<CapsuleCollider>& r);

private:
    float thickness = 0.5f;
    float length = 2.0f;
};

}  // namespace fen
