/*
 * Keeps no path or state: both answers come from the arguments alone.
 */
#include "platform/nav/StraightSteering.h"

#include <cmath>

namespace fen {

glm::vec3 StraightSteering::nextWaypoint(const glm::vec3&, const glm::vec3& destination) const { return destination; }

float StraightSteering::remainingDistance(const glm::vec3& position, const glm::vec3& destination) const {
    // An offset of (3, 10, 4) gives 5.
    return std::hypot(destination.x - position.x, destination.z - position.z);
}

}  // namespace fen
