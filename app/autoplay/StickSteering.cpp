/*
 * Turns a world heading into stick values by projecting it and the camera's axes onto the ground
 * plane and solving a two-by-two linear system for the vertical and horizontal parts. The result
 * depends on the heading's direction, not its length.
 */
#include "app/autoplay/StickSteering.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace fen {

namespace {
constexpr float tiny = 1e-5f;
}  // namespace

glm::vec2 StickSteering::stickFor(const glm::vec3& direction, const Transform* camera, float strength) {
    glm::vec2 wanted(direction.x, direction.z);
    if (glm::length(wanted) < tiny) return glm::vec2(0.0f);
    glm::vec2 forward(0.0f, 1.0f);
    glm::vec2 right(1.0f, 0.0f);
    if (camera) {
        glm::vec3 f = camera->forward();
        glm::vec3 r = camera->right();
        forward = glm::vec2(f.x, f.z);
        right = glm::vec2(r.x, r.z);
    }
    // wanted = vertical × forward + horizontal × right, on the ground plane.
    float det = forward.x * right.y - forward.y * right.x;
    // The two axes do not span the ground when this is near zero, as when the camera's forward is
    // vertical and projects to nothing; dividing would blow up, so the stick stays centred.
    if (std::abs(det) < tiny) return glm::vec2(0.0f);
    // Cramer's rule. With the default axes det is -1, so wanted (1, 0) gives vertical 0 and
    // horizontal (0*0 - 1*1) / -1 = 1.
    float vertical = (wanted.x * right.y - wanted.y * right.x) / det;
    float horizontal = (forward.x * wanted.y - forward.y * wanted.x) / det;
    glm::vec2 stick(horizontal, vertical);
    return glm::normalize(stick) * glm::clamp(strength, 0.0f, 1.0f);
}

}  // namespace fen
