/*
 * Answers walking queries by first tying each point to a polygon, then looking for the polygons
 * between two of them. nearestPolygon is the base of the point queries, goalPolygon refines its
 * answer for goals off the mesh, and wayPolygons tries a straight ray before the costlier search.
 * Polygon 0 means none and is passed on as failure. The queries are const, yet they work in the
 * node memory of the one shared search object, so they must not overlap.
 */
#include "platform/nav/NavMesh.h"

#include <array>
#include <cmath>
#include <type_traits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace fen {

namespace {

// The header passes polygon references as unsigned int, and their arrays go straight to Detour. A
// Detour built with 64-bit references has to fail here instead of mixing the sizes.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the header's polygon references are Detour's");

// Bounds the search: when the nodes run out, Detour gives back the best partial way it has.
constexpr int searchNodes = 4096;
constexpr int maxPathPolygons = 512;
constexpr int maxCorners = 256;
// How much farther from the goal than its nearest point the near side of an obstacle may be, and how
// far off the mesh a goal may lie to be looked at that way (inside a rock, not far past the edge).
constexpr float nearSideSlack = 1.0f;
constexpr float nearSideReach = 6.0f;

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// Measured in three dimensions, so slopes count in full; a path with fewer than two corners has
// length 0.
float NavMesh::Path::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

// Takes ownership of the built mesh, which the destructor frees.
NavMesh::NavMesh(dtNavMesh* built, const glm::vec3& boundsMin, const glm::vec3& boundsMax)
    : mesh(built),
      search(dtAllocNavMeshQuery()),
      walkable(std::make_unique<dtQueryFilter>()),
      low(boundsMin),
      high(boundsMax) {
    search->init(mesh, searchNodes);
}

NavMesh::~NavMesh() {
    // Detour's objects go back through its own free functions, and the query first, since it
    // points into the mesh.
    dtFreeNavMeshQuery(search);
    dtFreeNavMesh(mesh);
}

std::size_t NavMesh::polygonCount() const {
    std::size_t count = 0;
    const dtNavMesh& m = *mesh;
    // Walks all tile slots; an unused one has no header and adds nothing.
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m.getTile(i); tile && tile->header)
            count += static_cast<std::size_t>(tile->header->polyCount);
    return count;
}

unsigned int NavMesh::nearestPolygon(const glm::vec3& point, glm::vec3& nearest) const {
    if (!finite(point)) return 0;
    // Close first, then ever wider: a goal far off the mesh still finds its nearest point.
    glm::vec3 size = high - low;
    // Makes the last box wide enough to span the mesh from the point. With a mesh from 0 to 100
    // and a point at x 130, z 0, it is 100 + 130 = 230 to each side.
    float whole = std::max(size.x, size.z) + glm::distance(glm::vec2(point.x, point.z), glm::vec2(low.x, low.z));
    const std::array<glm::vec3, 4> reaches{glm::vec3(2.0f, 4.0f, 2.0f), glm::vec3(6.0f, 8.0f, 6.0f),
                                           glm::vec3(24.0f, 32.0f, 24.0f),
                                           glm::vec3(whole, whole + std::fabs(point.y) + size.y, whole)};
    for (const glm::vec3& reach : reaches) {
        dtPolyRef ref = 0;
        float found[3];
        // A search that finds nothing in its box still succeeds, with reference 0, so both cases
        // move on to the next wider box. The caller's nearest is written only on a find.
        if (dtStatusFailed(search->findNearestPoly(&point.x, &reach.x, walkable.get(), &ref, found)) || ref == 0)
            continue;
        nearest = glm::vec3(found[0], found[1], found[2]);
        return ref;
    }
    return 0;
}

unsigned int NavMesh::goalPolygon(unsigned int startRef, const glm::vec3& start, const glm::vec3& goal,
                                  glm::vec3& end) const {
    dtPolyRef endRef = nearestPolygon(goal, end);
    float off = flatDistance(end, goal);
    // Keeps the nearest point when there is none to improve on, when the goal practically lies on
    // the mesh, or when it lies too far off for the near side to matter.
    if (endRef == 0 || startRef == 0 || off < 0.05f || off > nearSideReach) return endRef;
    float t = 0.0f;
    float normal[3];
    std::array<dtPolyRef, maxPathPolygons> crossed;
    int count = 0;
    // t is the part of the line covered before the edge is met; Detour sets it to a huge value
    // when nothing is hit, and then the nearest point stands.
    if (dtStatusFailed(search->raycast(startRef, &start.x, &goal.x, walkable.get(), &t, normal, crossed.data(), &count,
                                       maxPathPolygons)) ||
        count == 0 || t > 1.0f)
        return endRef;
    glm::vec3 hit = start + (goal - start) * t;
    // For a start at 0, a goal at 10 and an edge met at 7, the hit is 3 from the goal. With the
    // nearest point 2.5 away the limit is 3.5 and the hit is taken; with 1.5 the limit is 2.5 and
    // it is not.
    if (flatDistance(hit, goal) > off + nearSideSlack) return endRef;
    dtPolyRef hitRef = crossed[static_cast<std::size_t>(count - 1)];
    // The hit's height was interpolated between start and goal, so it is set onto the surface of
    // the last polygon the ray crossed.
    search->closestPointOnPoly(hitRef, &hit.x, &end.x, nullptr);
    return hitRef;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point) const {
    glm::vec3 nearest;
    if (nearestPolygon(point, nearest) == 0) return std::nullopt;
    return nearest;
}

bool NavMesh::clearLine(unsigned int fromRef, const glm::vec3& from, const glm::vec3& to) const {
    float t = 0.0f;
    float normal[3];
    int count = 0;
    dtPolyRef crossed[8];
    // Only whether it hits: the crossed polygons are not needed.
    dtStatus status = search->raycast(fromRef, &from.x, &to.x, walkable.get(), &t, normal, crossed, &count, 8);
    return dtStatusSucceed(status) && t > 1.0f;
}

int NavMesh::wayPolygons(unsigned int startRef, const glm::vec3& start, unsigned int endRef, glm::vec3& end,
                         unsigned int* polygons, int capacity) const {
    float t = 0.0f;
    float normal[3];
    int count = 0;
    dtStatus cast = search->raycast(startRef, &start.x, &end.x, walkable.get(), &t, normal, polygons, &count, capacity);
    // The ray's list is used only when it is whole and ends in the wanted polygon. The ray ignores
    // the end's height, so where surfaces lie above each other it may arrive on another one.
    if (dtStatusSucceed(cast) && !dtStatusDetail(cast, DT_BUFFER_TOO_SMALL) && t > 1.0f && count > 0 &&
        polygons[count - 1] == endRef)
        return count;
    count = 0;
    // Overwrites what the ray left in the buffer. An unreachable goal still counts as success
    // here, with the way ending at the polygon found nearest to it, so the last polygon has to be
    // compared with endRef.
    dtStatus status = search->findPath(startRef, endRef, &start.x, &end.x, walkable.get(), polygons, &count, capacity);
    if (dtStatusFailed(status) || count == 0) return 0;
    // A goal out of reach: the reachable polygon's point nearest to it.
    if (polygons[count - 1] != endRef) search->closestPointOnPoly(polygons[count - 1], &end.x, &end.x, nullptr);
    return count;
}

NavMesh::Path NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
    Path path;
    glm::vec3 start, end;
    dtPolyRef startRef = nearestPolygon(from, start);
    dtPolyRef endRef = goalPolygon(startRef, start, to, end);
    if (startRef == 0 || endRef == 0) return path;
    std::array<dtPolyRef, maxPathPolygons> polygons;
    int count = wayPolygons(startRef, start, endRef, end, polygons.data(), maxPathPolygons);
    if (count == 0) return path;
    // Tells a full way from one that falls short.
    bool reached = polygons[static_cast<std::size_t>(count - 1)] == endRef;
    std::array<float, maxCorners * 3> straight;
    std::array<dtPolyRef, maxCorners> cornerPolygons;
    int corners = 0;
    search->findStraightPath(&start.x, &end.x, polygons.data(), count, straight.data(), nullptr, cornerPolygons.data(),
                             &corners, maxCorners);
    // Corner to corner, skipping every corner the walker can see past.
    for (int i = 0; i < corners;) {
        const float* c = &straight[static_cast<std::size_t>(i) * 3];
        path.corners.emplace_back(c[0], c[1], c[2]);
        int next = i + 1;
        // Tries the farthest corner first. With five corners, the first one tests 4, 3 and 2; if 3
        // is in sight, 1 and 2 are dropped. The direct neighbour needs no test, because the
        // straight path already joins them, and next is at least i + 1, so the loop ends.
        for (int k = corners - 1; k > i + 1; --k)
            if (clearLine(
                    cornerPolygons[static_cast<std::size_t>(i)], path.corners.back(),
                    glm::vec3(straight[static_cast<std::size_t>(k) * 3], straight[static_cast<std::size_t>(k) * 3 + 1],
                              straight[static_cast<std::size_t>(k) * 3 + 2]))) {
                next = k;
                break;
            }
        i = next;
    }
    path.complete = reached;
    return path;
}

}  // namespace fen
