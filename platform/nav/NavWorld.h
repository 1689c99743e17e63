#pragma once
// NavWorld: the navigation mesh of the level being played, shared by every navigation agent and by
// whoever plans a way across the level (the autoplayer, followers, route runners). The mesh is built
// from the ground (Ground: its height and its play area) and the solid colliders standing in the
// current physics world (PhysicsWorld::forEachStaticSolid), the first time it is asked for after one
// of them changed — at the start of a level, when the terrain and the props come in. Without a play
// area there is no mesh, and agents walk in straight lines.
//
// Path plans are spread over frames: each frame grants a fixed number of them, and an agent denied
// one keeps to its old path (or waits, without one) until a later frame grants it. Main thread only.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/nav/NavMesh.h"

namespace fen {

class NavWorld {
public:
    static constexpr int plansPerFrame = 16;

    // The mesh for the current ground and solids; nullptr without a play area or when the build
    // failed (said once in the log).
    static const std::shared_ptr<const NavMesh>& mesh();
    // The way between two points on the current mesh (NavMesh::findPath); no corners without a mesh.
    static NavMesh::Path findPath(const glm::vec3& from, const glm::vec3& to);
    // The milliseconds the last build took.
    static double lastBuildMilliseconds();

    // Takes one of this frame's path plans; false when they are used up.
    static bool takePlan();
    // The plans taken since the program started, for tests and benchmarks.
    static std::uint64_t plansMade();

private:
    struct State;
    static State& state();
};

}  // namespace fen
