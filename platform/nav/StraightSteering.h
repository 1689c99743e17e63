#pragma once
// StraightSteering: heads straight for the destination over the ground; distances are measured
// across the ground plane (x, z), so a destination above or below the terrain is still reached.

#include "platform/nav/Steering.h"

namespace fen {

class StraightSteering final : public Steering {
public:
    glm::vec3 nextWaypoint(const glm::vec3& position, const glm::vec3& destination) const override;
    float remainingDistance(const glm::vec3& position, const glm::vec3& destination) const override;
};

}  // namespace fen
