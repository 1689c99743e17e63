#pragma once
// Steering: how a navigation agent finds its way to a destination. Once a frame, before it moves,
// the agent lets its steering follow the way from where it stands; it then asks for the point to head
// for now and the distance left, and has each step it takes kept on the walkable surface. A straight
// line answers with the destination itself; a navigation mesh answers with the next corner of its
// path and the path's length, and keeps steps on the mesh.

#include <optional>

#include <glm/glm.hpp>

namespace fen {

class Steering {
public:
    virtual ~Steering() = default;

    // Brings the way up to date for an agent at `position` bound for `destination`; gives where the
    // agent should stand: its position, or the nearest walkable point when it stands off the surface.
    virtual glm::vec3 follow(const glm::vec3& position, const glm::vec3&) { return position; }
    // The point to walk towards from `position` on the way to `destination`.
    virtual glm::vec3 nextWaypoint(const glm::vec3& position, const glm::vec3& destination) const = 0;
    // The distance still to walk, over the ground.
    virtual float remainingDistance(const glm::vec3& position, const glm::vec3& destination) const = 0;
    // Where a step from `from` to `to` ends on the walkable surface.
    virtual glm::vec3 constrain(const glm::vec3&, const glm::vec3& to) { return to; }
    // The length of the whole way from `position`, none while there is no way.
    virtual std::optional<float> pathLength(const glm::vec3& position, const glm::vec3& destination) const {
        return remainingDistance(position, destination);
    }
};

}  // namespace fen
