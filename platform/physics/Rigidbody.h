#pragma once
// Rigidbody: marks an object as moved by physics; gravity can be switched off (a jump, a carried
// item). Trigger detection treats the colliders the body holds (on its object and below it, up to
// the next body) as moving ones while the body is live; the animal controller writes the body's
// velocity and makes its own falls.

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};

    // Taking up or giving up the colliders below it.
    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Rigidbody>& r);
};

}  // namespace fen
