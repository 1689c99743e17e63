#pragma once
// NavMeshBuilder: makes a level's navigation mesh with Recast. The ground over the walk area is
// sampled into triangles and voxelised; every solid obstacle's footprint, from the ground up to its
// top, is taken out, and the walkable area is kept an agent's radius clear of obstacles and of the
// area's edge; Detour then holds the polygons for the queries (NavMesh). The walkers share one
// agent size, that of a wolf-sized animal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/WorldShape.h"

namespace fen {

class NavMesh;

class NavMeshBuilder {
public:
    struct Input {
        // The walk area in world x and z; nothing walks outside it.
        glm::vec2 areaMin{0.0f};
        glm::vec2 areaMax{0.0f};
        // The ground's height at (x, z).
        std::function<float(float, float)> height;
        // The solid colliders standing in the level, in world space.
        std::vector<WorldShape> obstacles;
    };

    // The horizontal size of the mesh's cells and the walkers' size, in metres.
    static constexpr float cellSize = 0.75f;
    static constexpr float cellHeight = 0.2f;
    static constexpr float agentRadius = 0.5f;
    static constexpr float agentHeight = 1.6f;
    static constexpr float agentClimb = 0.6f;
    static constexpr float agentSlope = 40.0f;

    // The mesh, or nullptr with `error` saying which stage failed (an empty area among them).
    static std::shared_ptr<const NavMesh> build(const Input& input, std::string& error);
};

}  // namespace fen
