#pragma once
// NavWorld: the navigation mesh of the level being played, shared by every navigation agent and by
// whoever plans a way across the level (the autoplayer). The level's terrain names its walk area; the
// mesh is built from the ground (Ground) over that area and the solid obstacles the level holds, the
// first time it is asked for after one of them changed, so that a level's mesh is made once, as the
// level starts. Without a walk area there is no mesh, and agents walk in straight lines.
//
// Path plans are spread over frames: each frame grants a fixed number of them, and an agent denied
// one keeps to its old path (or waits, without one) until a later frame grants it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavObstacle.h"

namespace fen {

class NavWorld {
public:
    static constexpr int plansPerFrame = 16;

    static void setWalkArea(const glm::vec2& min, const glm::vec2& max);
    static void clearWalkArea();
    // The solid obstacles the mesh leaves out (until the physics world names them itself).
    static void setObstacles(std::vector<NavObstacle> obstacles);

    // The mesh for the current walk area, ground and obstacles; nullptr without a walk area or when
    // the build failed (said once in the log).
    static const std::shared_ptr<const NavMesh>& mesh();
    // The way between two points on the current mesh (NavMesh::findPath); no corners without a mesh.
    static NavMesh::Path findPath(const glm::vec3& from, const glm::vec3& to);
    // The milliseconds the last build took.
    static double lastBuildMilliseconds() { return buildMilliseconds; }

    // Takes one of this frame's path plans; false when they are used up.
    static bool takePlan();
    // The plans taken since the program started, for tests and benchmarks.
    static std::uint64_t plansMade() { return plansTaken; }

private:
    static bool stale();
    static void rebuild();

    static inline bool hasArea = false;
    static inline glm::vec2 areaMin{0.0f};
    static inline glm::vec2 areaMax{0.0f};
    static inline std::vector<NavObstacle> solids;
    // What the current mesh was built from: bumped on every change of the area or the obstacles.
    static inline std::uint64_t changes = 0;
    static inline std::uint64_t builtChanges = ~std::uint64_t{0};
    static inline unsigned builtGround = 0;
    static inline std::shared_ptr<const NavMesh> built;
    static inline double buildMilliseconds = 0.0;
    static inline std::uint64_t planFrame = ~std::uint64_t{0};
    static inline int plansLeft = 0;
    static inline std::uint64_t plansTaken = 0;
};

}  // namespace fen
