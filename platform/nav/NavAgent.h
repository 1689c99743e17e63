#pragma once
// NavAgent: walks its object over the ground towards a destination. Each update it accelerates
// towards `speed`, brakes so as to stop `stoppingDistance` short of the destination, keeps its
// object on the ground (Ground::heightAt) and turns it towards its heading at `angularSpeed`
// degrees a second, staying upright. A disabled or stopped agent, or one never given a destination,
// does not move. The way is found by a Steering strategy: unless one is given, a path on the
// level's navigation mesh (NavWorld) when there is one, else a straight line. On the mesh the agent
// never leaves it; an agent found standing off it (spawned inside a rock, placed by a scene beyond
// the mesh's edge) is set down on its nearest point, with one line in the log. With a CharacterBody
// on the same object the agent slides along what it meets instead of entering it.

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/core/ComponentRegistry.h"
#include "platform/nav/Steering.h"

namespace fen {

class CharacterBody;
class DetourSteering;

class NavAgent : public Component {
    // What every update reads first, beside the component's own fields: an agent that stands costs
    // one cache line.
    bool goalSet = false;
    float currentSpeed = 0.0f;

public:
    bool isStopped = false;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float angularSpeed = 120.0f;

    void SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return goal; }
    bool hasDestination() const { return goalSet; }
    // The distance left to the destination (0 without one).
    float remainingDistance() const;
    // The agent's current velocity over the ground.
    glm::vec3 velocity() const { return heading * currentSpeed; }
    // The length of the way the agent is walking: none without a destination, while it is stopped
    // or disabled, or when no way leads there.
    std::optional<float> pathLength() const;
    // Where the agent's way ends: the reachable point nearest to the destination once the way to it
    // is planned, else the destination itself.
    glm::vec3 wayEnd() const;

    // Replaces the level's way finding for this agent (nullptr gives it back).
    void setSteering(std::shared_ptr<Steering> strategy);

    void awake() override;
    void update() override;
    void onDisable() override;

    static void reflect(Reflection<NavAgent>& r);

private:
    void turnTowards(const glm::vec3& direction, float dt);
    // The steering for this frame: the given one, the level's mesh or a straight line.
    Steering& way();
    const Steering& currentWay() const;
    // Moves the agent to where its steering says it stands, telling the log when that was far.
    void standAt(const glm::vec3& standing, glm::vec3& position);

    glm::vec3 goal{0.0f};
    glm::vec3 heading{0.0f};
    std::shared_ptr<Steering> chosen;
    std::shared_ptr<DetourSteering> onMesh;
    Ref<CharacterBody> character;
};

}  // namespace fen
