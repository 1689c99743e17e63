#pragma once
// DetourSteering: one agent's way over a navigation mesh, kept in a Detour path corridor. The way
// is planned from the agent's point on the mesh to the destination's (the nearest point on the mesh
// for a goal off it, the nearest reachable one for a goal on an island or inside an obstacle); it is
// planned again only when the destination moved by more than a metre since, when the agent was put
// off its way (pushed or moved more than a metre from where the corridor holds it), or when the agent
// has none yet — each plan taken from the frame's share (NavWorld::takePlan). Smaller moves of the
// destination slide the way's end along the surface. A destination that is not a number leaves the
// agent without a way: it stays. Every step is kept on the mesh.

#include <array>
#include <memory>

#include "platform/nav/Steering.h"

class dtPathCorridor;

namespace fen {

class NavMesh;

class DetourSteering final : public Steering {
public:
    static constexpr float replanDistance = 1.0f;
    // Further than this off the mesh, an agent is set down on its nearest point (told in the log).
    static constexpr float strayDistance = 1.0f;

    explicit DetourSteering(std::shared_ptr<const NavMesh> mesh);
    ~DetourSteering() override;

    glm::vec3 follow(const glm::vec3& position, const glm::vec3& destination) override;
    glm::vec3 nextWaypoint(const glm::vec3& position, const glm::vec3& destination) const override;
    float remainingDistance(const glm::vec3& position, const glm::vec3& destination) const override;
    glm::vec3 constrain(const glm::vec3& from, const glm::vec3& to) override;
    std::optional<float> pathLength(const glm::vec3& position, const glm::vec3& destination) const override;

    const NavMesh* mesh() const { return navMesh.get(); }
    // The end of the way to `destination`: its reachable point; none without a way, or while the way
    // still leads to an earlier destination.
    std::optional<glm::vec3> pathEnd(const glm::vec3& destination) const;

private:
    static constexpr int maxCorners = 8;

    bool plan(const glm::vec3& position, const glm::vec3& destination);
    void findCorners();

    std::shared_ptr<const NavMesh> navMesh;
    std::unique_ptr<dtPathCorridor> corridor;
    bool hasWay = false;
    glm::vec3 plannedFor{0.0f};
    // The destination of the last frame, so that a goal standing still costs no search.
    glm::vec3 followedGoal{0.0f};
    std::array<float, maxCorners * 3> corners{};
    std::array<unsigned char, maxCorners> cornerFlags{};
    int cornerCount = 0;
};

}  // namespace fen
