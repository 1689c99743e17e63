#pragma once
// Steering: how a navigation agent finds its way to a destination. The agent asks for the point to
// head for now and the distance left; a straight line answers with the destination itself, a
// navigation mesh would answer with the next corner of its path and the path's length.

#include <glm/glm.hpp>

namespace fen {

class Steering {
public:
    virtual ~Steering() = default;

    // The point to walk towards from `position` on the way to `destination`.
    virtual glm::vec3 nextWaypoint(const glm::vec3& position, const glm::vec3& destination) const = 0;
    // The distance still to walk, over the ground.
    virtual float remainingDistance(const glm::vec3& position, const glm::vec3& destination) const = 0;
};

}  // namespace fen
