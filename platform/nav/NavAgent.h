#pragma once
// NavAgent: walks its object over the ground towards a destination. Each update it accelerates
// towards `speed`, brakes so as to stop `stoppingDistance` short of the destination, keeps its
// object on the ground (Ground::heightAt) and turns it towards its heading at `angularSpeed`
// degrees a second, staying upright. A disabled or stopped agent, or one never given a destination,
// does not move. The way is found by a Steering strategy (a straight line unless replaced). With a
// CharacterBody on the same object the agent slides along what it meets instead of entering it.

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/nav/Steering.h"

namespace fen {

class CharacterBody;

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float angularSpeed = 120.0f;
    bool isStopped = false;

    void SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return goal; }
    bool hasDestination() const { return goalSet; }
    // The distance left to the destination (0 without one).
    float remainingDistance() const;
    // The agent's current velocity over the ground.
    glm::vec3 velocity() const { return heading * currentSpeed; }

    void setSteering(std::shared_ptr<const Steering> strategy);

    void awake() override;
    void update() override;
    void onDisable() override;

    static void reflect(Reflection<NavAgent>& r);

private:
    void turnTowards(const glm::vec3& direction, float dt);

    glm::vec3 goal{0.0f};
    bool goalSet = false;
    float currentSpeed = 0.0f;
    glm::vec3 heading{0.0f};
    std::shared_ptr<const Steering> steering;
    Ref<CharacterBody> character;
};

}  // namespace fen
