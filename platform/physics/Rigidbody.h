#pragma once
// Rigidbody: marks an object as moved by physics; gravity can be switched off (a jump, a carried
// item). Trigger detection treats the body's colliders as moving ones; the animal controller writes
// the body's velocity and makes its own falls.

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};

    static void reflect(Reflection<Rigidbody>& r);
};

}  // namespace fen
