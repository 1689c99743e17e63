/*
 * Tells the current physics world each time a body is enabled or disabled, so that it can update
 * which colliders the body holds; without a world, both calls do nothing.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace fen {

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->bodyChanged(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->bodyChanged(*this);
}

void Rigidbody::reflect(Reflection<Rigidbody>& r) {
    r.field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("velocity", &Rigidbody::velocity);
}

}  // namespace fen
