#pragma once
// NavMesh: a level's navigation mesh (Detour), made by NavMeshBuilder, and the queries the engine's
// walkers ask of it: the nearest walkable point, and a path between two points around whatever the
// mesh leaves out. A point off the mesh stands for its nearest point on it; a goal that cannot be
// reached (inside an obstacle, on an island) stands for the reachable point nearest to it. The
// mesh's polygons are few and large (an open plain is a handful of strips), so a path is taken
// straight wherever the straight line is clear, and a searched path is straightened corner to
// corner where it can see past them. Queries share one search state: main thread only.

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace fen {

class NavMesh {
public:
    struct Path {
        // From the start's point on the mesh to the end's; empty when there is no way.
        std::vector<glm::vec3> corners;
        // The end is the goal's own point on the mesh, not only the nearest reachable one.
        bool complete = false;

        float length() const;
    };

    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The walkable point nearest to `point` (none for a point that is not a number, or a mesh
    // without polygons).
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point) const;
    Path findPath(const glm::vec3& from, const glm::vec3& to) const;

    std::size_t polygonCount() const;
    glm::vec3 boundsMin() const { return low; }
    glm::vec3 boundsMax() const { return high; }

    // For the path corridor of an agent (DetourSteering).
    dtNavMeshQuery* query() const { return search; }
    const dtQueryFilter& filter() const { return *walkable; }
    // The polygon under the walkable point nearest to `point`, with that point; 0 when none.
    unsigned int nearestPolygon(const glm::vec3& point, glm::vec3& nearest) const;
    // The polygons a walker crosses from `start` (on `startRef`) to `end` (on `endRef`): the straight
    // line's when nothing stands between, else the searched way's; their count (0: no way), with
    // `end` moved to the reachable point nearest it when the way falls short.
    int wayPolygons(unsigned int startRef, const glm::vec3& start, unsigned int endRef, glm::vec3& end,
                    unsigned int* polygons, int capacity) const;
    // The polygon and point that stand for `goal` for a walker coming from `start` (on `startRef`):
    // the goal's nearest point on the mesh or, for a goal a few metres off it, where the straight way
    // from the start meets the mesh's edge in front of the goal when that is hardly farther — a walker
    // heading for something inside a rock stops on its near side instead of going round to the far
    // one. 0 when none.
    unsigned int goalPolygon(unsigned int startRef, const glm::vec3& start, const glm::vec3& goal,
                             glm::vec3& end) const;

private:
    friend class NavMeshBuilder;
    // The straight line from `from` (on `fromRef`) reaches `to` without meeting the mesh's edge.
    bool clearLine(unsigned int fromRef, const glm::vec3& from, const glm::vec3& to) const;
    NavMesh(dtNavMesh* mesh, const glm::vec3& boundsMin, const glm::vec3& boundsMax);

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* search = nullptr;
    std::unique_ptr<dtQueryFilter> walkable;
    glm::vec3 low;
    glm::vec3 high;
};

}  // namespace fen
