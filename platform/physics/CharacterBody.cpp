/*
 * Ties the component to a physics world while enabled and leaves the sliding itself to that
 * world's characters. The world pointer doubles as the mark of being registered.
 */
#include "platform/physics/CharacterBody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace fen {

CharacterBody::~CharacterBody() {
    // Does nothing after onDisable(), which clears the pointer, so the character is not removed
    // twice.
    if (world) world->removeCharacter(*this);
}

glm::vec3 CharacterBody::slide(const glm::vec3& from, const glm::vec3& to) const {
    return world ? world->characters().slide(*this, from, to) : to;
}

float CharacterBody::worldRadius() const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    return std::fabs(radius) * std::max(s.x, s.z);
}

float CharacterBody::worldHeight() const { return std::fabs(height) * std::fabs(transform().lossyScale().y); }

void CharacterBody::onEnable() {
    // A repeated enable keeps the existing registration.
    if (world) return;
    if (PhysicsWorld* current = PhysicsWorld::current()) {
        world = current;
        world->addCharacter(*this);
    }
}

void CharacterBody::onDisable() {
    if (!world) return;
    // Leaves the world it joined, which need not be the current one any more.
    world->removeCharacter(*this);
    world = nullptr;
}

void CharacterBody::reflect(Reflection<CharacterBody>& r) {
    r.field("radius", &CharacterBody::radius).field("height", &CharacterBody::height);
}

}  // namespace fen
