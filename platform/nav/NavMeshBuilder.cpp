#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/nav/NavMesh.h"

namespace fen {

namespace {

// The ground is sampled this often: the play area is a plain and hills are tens of metres wide.
constexpr float groundStep = 4.0f;
constexpr int vertsPerPolygon = 6;
// In cells: outlines keep within half a cell of the cleared area, so corners never cut into a rock.
constexpr float maxSimplification = 0.5f;
constexpr int minRegionCells = 8 * 8;
constexpr int mergeRegionCells = 20 * 20;
constexpr unsigned short walkFlag = 1;

struct Owned {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <class T>
using Held = std::unique_ptr<T, Owned>;

struct GroundMesh {
    std::vector<float> verts;
    std::vector<int> tris;
    float low = 0.0f;
    float high = 0.0f;
};

GroundMesh sampleGround(const NavMeshBuilder::Input& input) {
    GroundMesh g;
    glm::vec2 size = input.areaMax - input.areaMin;
    int columns = std::max(1, static_cast<int>(std::ceil(size.x / groundStep)));
    int rows = std::max(1, static_cast<int>(std::ceil(size.y / groundStep)));
    g.low = INFINITY;
    g.high = -INFINITY;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            float x = input.areaMin.x + size.x * static_cast<float>(c) / static_cast<float>(columns);
            float z = input.areaMin.y + size.y * static_cast<float>(r) / static_cast<float>(rows);
            float y = input.height ? input.height(x, z) : 0.0f;
            g.low = std::min(g.low, y);
            g.high = std::max(g.high, y);
            g.verts.insert(g.verts.end(), {x, y, z});
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int a = r * (columns + 1) + c;
            int b = a + 1;
            int d = a + columns + 1;
            int e = d + 1;
            // Counter-clockwise seen from above, as Recast takes a walkable face.
            g.tris.insert(g.tris.end(), {a, d, b, b, d, e});
        }
    return g;
}

// Footprint corners of a turned box on the ground, as a convex polygon (x, y, z triples), with the
// box's height span.
std::vector<float> boxFootprint(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half, float& low,
                                float& high) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    std::vector<glm::vec2> points;
    low = INFINITY;
    high = -INFINITY;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner = center + axes[0] * (i & 1 ? half.x : -half.x) + axes[1] * (i & 2 ? half.y : -half.y) +
                           axes[2] * (i & 4 ? half.z : -half.z);
        points.emplace_back(corner.x, corner.z);
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    // Convex hull (monotone chain), counter-clockwise.
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    std::vector<float> verts;
    for (glm::vec2 p : hull) verts.insert(verts.end(), {p.x, 0.0f, p.y});
    return verts;
}

void markBox(rcContext& context, const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half,
             rcCompactHeightfield& cells) {
    float low = 0.0f, high = 0.0f;
    std::vector<float> corners = boxFootprint(center, rotation, half, low, high);
    if (corners.size() >= 9)
        rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(corners.size() / 3),
                             low - NavMeshBuilder::agentHeight, high, RC_NULL_AREA, cells);
}

void markColumn(rcContext& context, const glm::vec3& center, float radius, float halfHeight,
                rcCompactHeightfield& cells) {
    float bottom[3] = {center.x, center.y - halfHeight - NavMeshBuilder::agentHeight, center.z};
    rcMarkCylinderArea(&context, bottom, radius, 2.0f * halfHeight + NavMeshBuilder::agentHeight, RC_NULL_AREA, cells);
}

// Takes the obstacle out of the walkable cells whose floor lies between an agent's height under its
// bottom and its top: under an obstacle's lower side there is no room to stand, on its top no way up.
void markObstacle(rcContext& context, const WorldShape& o, rcCompactHeightfield& cells) {
    switch (o.kind()) {
        case WorldShape::Kind::Box: markBox(context, o.center(), o.rotation(), o.halfExtents(), cells); break;
        case WorldShape::Kind::Sphere: markColumn(context, o.center(), o.radius(), o.radius(), cells); break;
        case WorldShape::Kind::Capsule: {
            float reach = o.halfExtents().y + o.radius();
            glm::vec3 axis = o.rotation() * glm::vec3(0, 1, 0);
            // A standing trunk is a column; a lying log, the box round it.
            if (std::fabs(axis.y) > 0.99f)
                markColumn(context, o.center(), o.radius(), reach, cells);
            else
                markBox(context, o.center(), o.rotation(), glm::vec3(o.radius(), reach, o.radius()), cells);
            break;
        }
    }
}

rcConfig configFor(const NavMeshBuilder::Input& input, const GroundMesh& ground) {
    rcConfig c{};
    c.cs = NavMeshBuilder::cellSize;
    c.ch = NavMeshBuilder::cellHeight;
    c.walkableSlopeAngle = NavMeshBuilder::agentSlope;
    c.walkableHeight = static_cast<int>(std::ceil(NavMeshBuilder::agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(NavMeshBuilder::agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(NavMeshBuilder::agentRadius / c.cs));
    // Long edges stay whole: splitting them costs more than it gives on an open plain (paths are
    // straightened by NavMesh).
    c.maxEdgeLen = 0;
    c.maxSimplificationError = maxSimplification;
    c.minRegionArea = minRegionCells;
    c.mergeRegionArea = mergeRegionCells;
    c.maxVertsPerPoly = vertsPerPolygon;
    c.bmin[0] = input.areaMin.x;
    c.bmin[1] = ground.low - 1.0f;
    c.bmin[2] = input.areaMin.y;
    c.bmax[0] = input.areaMax.x;
    c.bmax[1] = ground.high + NavMeshBuilder::agentHeight + 1.0f;
    c.bmax[2] = input.areaMax.y;
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

}  // namespace

std::shared_ptr<const NavMesh> NavMeshBuilder::build(const Input& input, std::string& error) {
    glm::vec2 size = input.areaMax - input.areaMin;
    if (!(size.x >= cellSize && size.y >= cellSize)) {
        error = "the walk area is empty";
        return nullptr;
    }
    rcContext context(false);
    GroundMesh ground = sampleGround(input);
    rcConfig config = configFor(input, ground);
    auto fail = [&error](const char* stage) {
        error = std::string("the navigation mesh could not be built: ") + stage + " failed";
        return nullptr;
    };

    Held<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return fail("the height field");
    int triangles = static_cast<int>(ground.tris.size() / 3);
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, ground.verts.data(),
                            static_cast<int>(ground.verts.size() / 3), ground.tris.data(), triangles, areas.data());
    // One surface, the ground, is voxelised: there are no overhangs, low ceilings or ledges to filter.
    if (!rcRasterizeTriangles(&context, ground.verts.data(), static_cast<int>(ground.verts.size() / 3),
                              ground.tris.data(), areas.data(), triangles, *solid, config.walkableClimb))
        return fail("rasterising the ground");

    Held<rcCompactHeightfield> cells(rcAllocCompactHeightfield());
    if (!cells || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *cells))
        return fail("the compact height field");
    solid.reset();
    for (const WorldShape& o : input.obstacles) markObstacle(context, o, *cells);
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *cells)) return fail("keeping clear of obstacles");
    // Monotone regions need no distance field, which keeps the build of a whole level within a frame
    // budget of a level start; string-pulled paths do not mind their long polygons.
    if (!rcBuildRegionsMonotone(&context, *cells, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("the regions");

    Held<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *cells, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return fail("the contours");
    Held<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return fail("the polygons");
    if (polygons->npolys == 0) {
        error = "the walk area has no walkable ground";
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = walkFlag;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    // No detail mesh: walkers take their height from the ground itself.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentClimb;
    std::copy(polygons->bmin, polygons->bmin + 3, params.bmin);
    std::copy(polygons->bmax, polygons->bmax + 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("the Detour data");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return fail("the Detour mesh");
    }
    glm::vec3 low(params.bmin[0], params.bmin[1], params.bmin[2]);
    glm::vec3 high(params.bmax[0], params.bmax[1], params.bmax[2]);
    return std::shared_ptr<const NavMesh>(new NavMesh(mesh, low, high));
}

}  // namespace fen
