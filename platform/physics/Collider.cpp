/*
 * Enters a collider in the current physics world on enable, takes it out on disable or
 * destruction, and passes shape edits on.
 */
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

void Collider::setCenter(const glm::vec3& center) {
    offset = center;
    shapeEdited();
}

void Collider::shapeEdited() {
    if (world) world->shapeEdited(handle);
}

// The centre goes through its setter, so that a change made by reflection also reaches the world.
void Collider::reflect(Reflection<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger)
        .property<glm::vec3>(
            "center", [](const Collider& c) { return c.center(); }, [](Collider& c, glm::vec3 v) { c.setCenter(v); });
}

}  // namespace fen
