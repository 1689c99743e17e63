/*
 * Builds navigation meshes from a height function and a list of obstacle shapes, then checks the
 * paths and nearest points they return, with no scene or agent involved. Most inputs start from
 * plainWithRock, and some tests swap its obstacles for their own. The mesh describes where an
 * agent's centre may be, so expected points lie one agentRadius away from a face or border, give
 * or take cellSlack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace fen::test {
namespace {

constexpr float agentRadius = NavMeshBuilder::agentRadius;
// The mesh's outline follows its cells: it may reach this far into an agent's clearance.
constexpr float cellSlack = NavMeshBuilder::cellSize + 0.05f;

std::shared_ptr<const NavMesh> buildOrFail(const NavMeshBuilder::Input& input) {
    std::string error;
    auto mesh = NavMeshBuilder::build(input, error);
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed build is
    // reported here and null goes back. Callers therefore assert on the mesh before they use it.
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// A 40 m square plain with a 6 m rock in its middle.
NavMeshBuilder::Input plainWithRock() {
    NavMeshBuilder::Input input;
    input.areaMin = {-20, -20};
    input.areaMax = {20, 20};
    input.height = [](float, float) { return 0.0f; };
    // The box takes half extents, so {3, 1, 3} is 6 m wide and, centred at height 1, stands on the
    // ground. The quaternion is given w first and means no rotation.
    input.obstacles.push_back(WorldShape::box({0, 1, 0}, glm::quat(1, 0, 0, 0), {3, 1, 3}));
    return input;
}

// How far (x, z) lies outside the rock's footprint (negative inside).
float outsideRockFootprint(const glm::vec3& p) {
    // The first term is the distance outside the footprint and the second the depth inside it: x =
    // 5, z = 0 gives 2, and x = 2.5, z = 0 gives -0.5.
    glm::vec2 d = glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(3.0f), glm::vec2(0.0f));
    float inside = std::min(std::max(std::abs(p.x) - 3.0f, std::abs(p.z) - 3.0f), 0.0f);
    return glm::length(d) + inside;
}

TEST(NavMeshTest, APathGoesRoundARockAndKeepsClearOfIt) {
    auto mesh = buildOrFail(plainWithRock());
    ASSERT_TRUE(mesh);
    NavMesh::Path path = mesh->findPath({-10, 0, 0.5f}, {10, 0, -0.5f});
    // Start and end make two corners, so a third means at least one bend.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the rock";
    EXPECT_TRUE(path.complete);
    EXPECT_NEAR(path.corners.front().x, -10.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().x, 10.0f, 0.1f);
    EXPECT_GT(path.length(), 20.0f);
    EXPECT_LT(path.length(), 26.0f) << "the way round is the short one, past a corner of the rock";
    // Corners that keep clear do not prove that the lines between them do, so each segment is
    // sampled at steps of a fiftieth of its length.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
            glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            EXPECT_GT(outsideRockFootprint(p), agentRadius - cellSlack) << "segment " << i << " at " << t;
        }
}

TEST(NavMeshTest, TiltedAndRoundObstaclesAreLeftOutToo) {
    struct Case {
        const char* name;
        WorldShape obstacle;
        glm::vec3 inside;
    };
    // Each inside point depends on the shape's real form. A 45 degree turn about y swings the
    // box's long axis towards (1, 0, -1), so (1.5, -1.5) lies about 2.12 along it, within its half
    // length of 3; turned the other way, the box would miss the point. The log's quarter turn
    // about z lays it along x. The boulder's centre is 1 m up, so at ground level its radius is
    // about 1.73, which takes in 1.2.
    const Case cases[] = {
        {"turned box",
         WorldShape::box({0, 1, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)), {3, 1, 1}),
         {1.5f, 0, -1.5f}},
        {"trunk", WorldShape::capsule({0, 2, 0}, glm::quat(1, 0, 0, 0), 1.5f, 0.5f), {1.0f, 0, 0}},
        {"lying log",
         WorldShape::capsule({0, 0.5f, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 0.5f, 3.0f),
         {2.5f, 0, 0}},
        {"boulder", WorldShape::sphere({0, 1, 0}, 2.0f), {0, 0, 1.2f}},
    };
    for (const Case& c : cases) {
        NavMeshBuilder::Input input = plainWithRock();
        input.obstacles = {c.obstacle};
        auto mesh = buildOrFail(input);
        ASSERT_TRUE(mesh) << c.name;
        std::optional<glm::vec3> nearest = mesh->nearestPoint(c.inside);
        ASSERT_TRUE(nearest) << c.name;
        // If the inside were walkable, the nearest point would be the point itself and the
        // distance about 0.
        EXPECT_GT(glm::distance(*nearest, c.inside), 0.5f) << c.name << ": the inside is not walkable";
        // The upper limit catches a way that zigzags along the cells, and the lower one below
        // catches a way straight through the obstacle.
        EXPECT_LT(mesh->findPath({-10, 0, 0}, {10, 0, 0}).corners.size(), 8u) << c.name;
        EXPECT_GE(mesh->findPath({-10, 0, 0}, {10, 0, 0}).corners.size(), 3u) << c.name << ": the way bends round it";
    }
}

TEST(NavMeshTest, AGoalOffTheMeshStandsForItsNearestPointOnIt) {
    auto mesh = buildOrFail(plainWithRock());
    ASSERT_TRUE(mesh);
    struct Case {
        const char* name;
        glm::vec3 goal;
        glm::vec3 expected;
        float tolerance;
    };
    // Each goal is off the mesh in a different direction: sideways past the border, 30 m above the
    // ground, and inside an obstacle. The last lies 0.5 m from the east face, so it comes out at x
    // = 3 + agentRadius.
    const Case cases[] = {
        {"beyond the edge", {60, 0, 5}, {20 - agentRadius, 0, 5}, cellSlack},
        {"high above the plain", {5, 30, -8}, {5, 0, -8}, 0.1f},
        {"inside the rock, near its east face", {2.5f, 0, 0}, {3 + agentRadius, 0, 0}, cellSlack},
    };
    for (const Case& c : cases) {
        std::optional<glm::vec3> nearest = mesh->nearestPoint(c.goal);
        ASSERT_TRUE(nearest) << c.name;
        EXPECT_NEAR(nearest->x, c.expected.x, c.tolerance) << c.name;
        EXPECT_NEAR(nearest->z, c.expected.z, c.tolerance) << c.name;
        NavMesh::Path path = mesh->findPath({-10, 0, -10}, c.goal);
        ASSERT_FALSE(path.corners.empty()) << c.name;
        // findPath and nearestPoint have to agree on which point stands for the goal; otherwise a
        // walker would stop somewhere other than the point reported.
        EXPECT_LT(glm::distance(path.corners.back(), *nearest), 0.05f) << c.name << ": the path ends there";
    }
}

TEST(NavMeshTest, AGoalInsideARockIsReachedOnTheSideTheWalkerComesFrom) {
    auto mesh = buildOrFail(plainWithRock());
    ASSERT_TRUE(mesh);
    struct Case {
        glm::vec3 from;
        glm::vec2 end;
    };
    // The rock's middle is as far from each face; the way stops at the face in front of the walker.
    const Case cases[] = {{{-10, 0, 0.3f}, {-3 - agentRadius, 0.3f}},
                          {{0.2f, 0, 12}, {0.2f, 3 + agentRadius}},
                          {{15, 0, -0.4f}, {3 + agentRadius, -0.4f}}};
    for (const Case& c : cases) {
        NavMesh::Path path = mesh->findPath(c.from, {0, 0, 0});
        ASSERT_FALSE(path.corners.empty());
        // Two corners mean a straight line with no bend. If one fixed face stood for the rock's
        // middle, walkers from the other sides would have to go round and would get more.
        EXPECT_EQ(path.corners.size(), 2u) << "straight to the rock from " << c.from.x << ", " << c.from.z;
        glm::vec3 end = path.corners.back();
        EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), c.end), cellSlack) << end.x << ", " << end.z;
    }
}

TEST(NavMeshTest, AnIslandGoalGivesTheNearestReachablePointAndNaNGivesNoWay) {
    NavMeshBuilder::Input input = plainWithRock();
    // A ring of walls round an 11 m yard in the north-east corner.
    input.obstacles = {WorldShape::box({12, 1, 6}, glm::quat(1, 0, 0, 0), {6.5f, 1, 0.5f}),
                       WorldShape::box({12, 1, 18}, glm::quat(1, 0, 0, 0), {6.5f, 1, 0.5f}),
                       WorldShape::box({6, 1, 12}, glm::quat(1, 0, 0, 0), {0.5f, 1, 5.5f}),
                       WorldShape::box({18, 1, 12}, glm::quat(1, 0, 0, 0), {0.5f, 1, 5.5f})};
    auto mesh = buildOrFail(input);
    ASSERT_TRUE(mesh);
    // The yard has mesh of its own, so the goal itself is valid; what is lacking is a connection
    // through the walls. That is why the path below is not empty but marked as incomplete.
    std::optional<glm::vec3> inYard = mesh->nearestPoint({12, 0, 12});
    ASSERT_TRUE(inYard);
    EXPECT_LT(glm::distance(glm::vec2(inYard->x, inYard->z), glm::vec2(12, 12)), 0.1f) << "the yard is walkable";
    NavMesh::Path path = mesh->findPath({-10, 0, 0}, {12, 0, 12});
    ASSERT_FALSE(path.corners.empty());
    EXPECT_FALSE(path.complete);
    glm::vec3 end = path.corners.back();
    // The middle of a wall's outer face is 6.5 m from the yard's centre, and the agent's centre
    // stays a radius further out. The wide tolerance allows for an end nearer to a corner of the
    // ring.
    EXPECT_NEAR(glm::distance(glm::vec2(end.x, end.z), glm::vec2(12, 12)), 6.5f + agentRadius, 2.0f)
        << "the end stands just outside the ring";
    bool outside = end.x < 5.5f || end.z < 5.5f || end.x > 18.5f || end.z > 18.5f;
    EXPECT_TRUE(outside) << end.x << ", " << end.z;

    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN gives an empty path, unlike a goal that merely cannot be reached, which still gives a
    // way to somewhere.
    EXPECT_TRUE(mesh->findPath({-10, 0, 0}, {nan, 0, 0}).corners.empty());
    EXPECT_FALSE(mesh->nearestPoint({0, nan, 0}));
}

TEST(NavMeshTest, GroundHeightIsFollowedAndAnEmptyAreaIsRefused) {
    NavMeshBuilder::Input input;
    input.areaMin = {-20, -20};
    input.areaMax = {20, 20};
    // A gentle slope along x.
    input.height = [](float x, float) { return 0.2f * x; };
    std::string error;
    auto mesh = NavMeshBuilder::build(input, error);
    ASSERT_TRUE(mesh) << error;
    // The query is made at height 0 although the ground at x = 10 is 0.2 * 10 = 2 m up, so the
    // height returned has to come from the mesh.
    std::optional<glm::vec3> nearest = mesh->nearestPoint({10, 0, 0});
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->y, 2.0f, 0.3f);

    // An area of no size must give no mesh and an error text that names the cause.
    input.areaMax = input.areaMin;
    EXPECT_FALSE(NavMeshBuilder::build(input, error));
    EXPECT_NE(error.find("walk area"), std::string::npos) << error;
}

}  // namespace
}  // namespace fen::test
