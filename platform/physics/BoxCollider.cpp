#include "platform/physics/BoxCollider.h"

namespace fen {

void BoxCollider::reflect(Reflection<BoxCollider>& r) { r.inherit<Collider>().field("size", &BoxCollider::size); }

}  // namespace fen
