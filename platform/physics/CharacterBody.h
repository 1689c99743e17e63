#pragma once
// CharacterBody: makes its object a character of the current PhysicsWorld — an upright capsule
// `radius` thick and `height` tall standing on the object's position (the larger of the object's
// x and z scales widens it, its y scale lengthens it). What moves the object (the animal
// controller, a navigation agent) asks slide() how far it gets: the capsule slides along the solid
// colliders and the other characters it meets instead of entering them, and the edge of the
// ground's play area holds it back like a soft wall. A character placed some other way (a
// teleport, the scene) is pushed out of what it stands in at the next physics step.

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class PhysicsWorld;

class CharacterBody : public Component {
public:
    static constexpr std::uint32_t noHandle = static_cast<std::uint32_t>(-1);

    ~CharacterBody() override;

    float radius = 0.3f;
    float height = 1.0f;

    // The point the capsule reaches on its way from `from` to `to` (height interpolated along it).
    // Without a world it reaches `to`.
    glm::vec3 slide(const glm::vec3& from, const glm::vec3& to) const;

    // The world's sizes of the capsule, with the object's scale.
    float worldRadius() const;
    float worldHeight() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<CharacterBody>& r);

private:
    friend class CharacterSpace;
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::uint32_t handle = noHandle;
};

}  // namespace fen
