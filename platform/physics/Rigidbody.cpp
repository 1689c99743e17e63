#include "platform/physics/Rigidbody.h"

namespace fen {

void Rigidbody::reflect(Reflection<Rigidbody>& r) {
    r.field("useGravity", &Rigidbody::useGravity).field("isKinematic", &Rigidbody::isKinematic).field("velocity", &Rigidbody::velocity);
}

}  // namespace fen
