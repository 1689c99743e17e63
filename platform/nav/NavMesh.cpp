#include "platform/nav/NavMesh.h"

#include <array>
#include <cmath>
#include <type_traits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace fen {

namespace {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the header's polygon references are Detour's");

constexpr int searchNodes = 4096;
constexpr int maxPathPolygons = 512;
constexpr int maxCorners = 256;

bool finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

float NavMesh::Path::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

NavMesh::NavMesh(dtNavMesh* built, const glm::vec3& boundsMin, const glm::vec3& boundsMax)
    : mesh(built), search(dtAllocNavMeshQuery()), walkable(std::make_unique<dtQueryFilter>()), low(boundsMin),
      high(boundsMax) {
    search->init(mesh, searchNodes);
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(search);
    dtFreeNavMesh(mesh);
}

std::size_t NavMesh::polygonCount() const {
    std::size_t count = 0;
    const dtNavMesh& m = *mesh;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m.getTile(i); tile && tile->header) count += static_cast<std::size_t>(tile->header->polyCount);
    return count;
}

unsigned int NavMesh::nearestPolygon(const glm::vec3& point, glm::vec3& nearest) const {
    if (!finite(point)) return 0;
    // Close first, then ever wider: a goal far off the mesh still finds its nearest point.
    glm::vec3 size = high - low;
    float whole = std::max(size.x, size.z) + glm::distance(glm::vec2(point.x, point.z), glm::vec2(low.x, low.z));
    const std::array<glm::vec3, 3> reaches{glm::vec3(2.0f, 4.0f, 2.0f), glm::vec3(24.0f, 32.0f, 24.0f),
                                           glm::vec3(whole, whole + std::fabs(point.y) + size.y, whole)};
    for (const glm::vec3& reach : reaches) {
        dtPolyRef ref = 0;
        float found[3];
        if (dtStatusFailed(search->findNearestPoly(&point.x, &reach.x, walkable.get(), &ref, found)) || ref == 0) continue;
        nearest = glm::vec3(found[0], found[1], found[2]);
        return ref;
    }
    return 0;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point) const {
    glm::vec3 nearest;
    if (nearestPolygon(point, nearest) == 0) return std::nullopt;
    return nearest;
}

NavMesh::Path NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
    Path path;
    glm::vec3 start, end;
    dtPolyRef startRef = nearestPolygon(from, start);
    dtPolyRef endRef = nearestPolygon(to, end);
    if (startRef == 0 || endRef == 0) return path;
    std::array<dtPolyRef, maxPathPolygons> polygons;
    int count = 0;
    dtStatus status = search->findPath(startRef, endRef, &start.x, &end.x, walkable.get(), polygons.data(), &count,
                                       maxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    bool reached = polygons[static_cast<std::size_t>(count - 1)] == endRef;
    // A partial path ends on the reachable polygon nearest the goal: its point nearest the goal.
    if (!reached) search->closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], &end.x, &end.x, nullptr);
    std::array<float, maxCorners * 3> straight;
    int corners = 0;
    search->findStraightPath(&start.x, &end.x, polygons.data(), count, straight.data(), nullptr, nullptr, &corners,
                             maxCorners);
    for (int i = 0; i < corners; ++i) {
        const float* c = &straight[static_cast<std::size_t>(i) * 3];
        path.corners.emplace_back(c[0], c[1], c[2]);
    }
    path.complete = reached && !dtStatusDetail(status, DT_PARTIAL_RESULT) && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    return path;
}

}  // namespace fen
