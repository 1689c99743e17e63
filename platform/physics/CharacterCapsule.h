#pragma once
// CharacterCapsule: a character's upright capsule at one place — standing at `at` over the ground
// plane from height `bottom` to `top`, `radius` thick — and how far it must move over the ground to
// leave a solid or another character. Characters are only ever pushed sideways (their height
// belongs to the ground and their jumps), so every push is horizontal.

#include <glm/glm.hpp>

#include "platform/physics/WorldShape.h"

namespace fen {

struct CharacterCapsule {
    // The distance to move along the unit `direction` to stand clear; depth 0 when already clear.
    struct Push {
        float depth = 0.0f;
        glm::vec2 direction{1.0f, 0.0f};
    };

    glm::vec2 at{0.0f};
    float bottom = 0.0f;
    float top = 1.0f;
    float radius = 0.3f;

    Push pushOutOf(const WorldShape& solid) const;
    Push pushOutOf(const CharacterCapsule& other) const;
    Bounds bounds() const { return {{at.x - radius, bottom, at.y - radius}, {at.x + radius, top, at.y + radius}}; }
};

}  // namespace fen
