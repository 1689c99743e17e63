/*
 * Turns a part's role and a time into a matrix that rotates the part about the vertical axis
 * through its pivot; Fixed parts get the identity.
 */
#include "platform/render/Pose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace fen {

namespace {

glm::mat4 about(const glm::vec3& pivot, const glm::mat4& movement) {
    return glm::translate(glm::mat4(1.0f), pivot) * movement * glm::translate(glm::mat4(1.0f), -pivot);
}

glm::mat4 turn(float degrees, const glm::vec3& axis) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis);
}

}  // namespace

glm::mat4 Pose::part(PartRole role, const glm::vec3& pivot, float t) {
    switch (role) {
        // A full turn every 3 units of time; fmod keeps the angle below 360.
        case PartRole::Spin: return about(pivot, turn(std::fmod(t * 120.0f, 360.0f), {0, 1, 0}));
        case PartRole::Cloth: return about(pivot, turn(std::sin(t * 3.0f) * 12.0f, {0, 1, 0}));
        case PartRole::Fixed: break;
    }
    return glm::mat4(1.0f);
}

}  // namespace fen
