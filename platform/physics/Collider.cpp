#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace fen {

Collider::~Collider() {
    if (world) world->remove(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* current = PhysicsWorld::current()) current->add(*this);
}

void Collider::onDisable() {
    if (world) world->remove(*this);
}

void Collider::reflect(Reflection<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

}  // namespace fen
