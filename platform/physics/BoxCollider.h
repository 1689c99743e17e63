#pragma once
// BoxCollider: a box of `size` around the collider's centre, turned and scaled with its object and
// its parents (a parent's uneven scale under a turn is taken as a plain scale, without shear).

#include "platform/physics/Collider.h"

namespace fen {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return extent; }
    void setSize(const glm::vec3& size);

    WorldShape worldShape() const override;

    static void reflect(Reflection<BoxCollider>& r);

private:
    glm::vec3 extent{1.0f};
};

}  // namespace fen
