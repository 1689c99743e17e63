#include "platform/physics/SphereCollider.h"

namespace fen {

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    r.inherit<Collider>().field("radius", &SphereCollider::radius);
}

}  // namespace fen
