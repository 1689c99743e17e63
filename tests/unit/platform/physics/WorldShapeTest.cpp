/*
 * Checks the geometry behind collisions in three stages. A table of shape pairs feeds one
 * parameterised test, which asks each pair for its overlap in both orders. A separate test
 * measures the bounds of a turned box. The last test builds a parent and child object and checks
 * that their combined position, rotation and scale reach the world shapes of the child's
 * colliders. Expected values are worked out by hand, so a changed number in a case needs its
 * distance worked out again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WorldShape.h"

namespace fen::test {
namespace {

// A positive yaw turns +z towards +x, which the expected positions and extents below depend on.
glm::quat yawed(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
// The constructor takes w first, so this is the identity rotation.
const glm::quat unturned(1, 0, 0, 0);

// One row of the pair table. The name becomes the last part of the test's name, so gtest needs it
// unique and made of letters, digits or underscores.
struct Overlap {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool expected;
};

class WorldShapeOverlapTest : public ::testing::TestWithParam<Overlap> {};

TEST_P(WorldShapeOverlapTest, AgreesBothWays) {
    const Overlap& c = GetParam();
    // The answer must not depend on which shape is asked, so a mixed pair such as sphere and box
    // is tried from either side.
    EXPECT_EQ(c.a.overlaps(c.b), c.expected);
    EXPECT_EQ(c.b.overlaps(c.a), c.expected);
}

// Half extents, so the box is one unit wide and its unturned faces lie 0.5 from its centre.
const glm::vec3 unitHalf{0.5f};

// Most pairs sit close to the limit. Spheres exactly 2 apart with radii of 1 count as touching,
// hence overlapping. A sphere at (0.8, 0, 0.8) is 0.3 * sqrt(2), about 0.424, from the box's
// corner, just beyond its radius of 0.4, though it would reach a face at 0.3. The diagonal boxes
// have centres about 1.061 apart along a shared face normal, more than their two halves of 0.5.
// The capsule at y = 1.6 ends its segment at 0.6, and its radius of 0.2 takes it down to 0.4,
// inside the box's top at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Pairs, WorldShapeOverlapTest,
    ::testing::Values(
        Overlap{"SpheresApart", WorldShape::sphere({0, 0, 0}, 1), WorldShape::sphere({2.1f, 0, 0}, 1), false},
        Overlap{"SpheresTouching", WorldShape::sphere({0, 0, 0}, 1), WorldShape::sphere({2, 0, 0}, 1), true},
        Overlap{"SphereNearBoxCorner", WorldShape::sphere({0.8f, 0, 0.8f}, 0.4f),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), false},
        Overlap{"SphereNearBoxFace", WorldShape::sphere({0.8f, 0, 0}, 0.4f),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), true},
        // Turned by 45 degrees the box's corner reaches about 0.707 along x, past its face at 0.5.
        Overlap{"SphereReachesTurnedBoxCorner", WorldShape::sphere({0.8f, 0, 0}, 0.2f),
                WorldShape::box({0, 0, 0}, yawed(45), unitHalf), true},
        Overlap{"SphereMissesUnturnedBox", WorldShape::sphere({0.8f, 0, 0}, 0.2f),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), false},
        Overlap{"SphereInsideBox", WorldShape::sphere({0.1f, 0, 0}, 0.01f),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), true},
        Overlap{"BoxesSideBySide", WorldShape::box({0, 0, 0}, unturned, unitHalf),
                WorldShape::box({1.05f, 0, 0}, unturned, unitHalf), false},
        Overlap{"TurnedBoxReachesNeighbour", WorldShape::box({0, 0, 0}, unturned, unitHalf),
                WorldShape::box({1.05f, 0, 0}, yawed(45), unitHalf), true},
        // Their bounds overlap, but an edge-on gap separates the turned boxes.
        Overlap{"TurnedBoxesApartOnTheDiagonal", WorldShape::box({0, 0, 0}, yawed(45), unitHalf),
                WorldShape::box({0.75f, 0, 0.75f}, yawed(45), unitHalf), false},
        // An upright capsule from y = -1 to 1 around its segment, 0.5 thick.
        Overlap{"SphereBesideCapsuleSegment", WorldShape::capsule({0, 0, 0}, unturned, 0.5f, 1),
                WorldShape::sphere({0.9f, 0.8f, 0}, 0.45f), true},
        Overlap{"SphereAboveCapsuleEnd", WorldShape::capsule({0, 0, 0}, unturned, 0.5f, 1),
                WorldShape::sphere({0.5f, 1.9f, 0}, 0.3f), false},
        Overlap{"CrossedCapsules", WorldShape::capsule({0, 0, 0}, unturned, 0.2f, 1),
                WorldShape::capsule({0, 0, 0.35f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), 0.2f, 1),
                true},
        Overlap{"ParallelCapsulesApart", WorldShape::capsule({0, 0, 0}, unturned, 0.2f, 1),
                WorldShape::capsule({0.45f, 0.5f, 0}, unturned, 0.2f, 1), false},
        Overlap{"CapsuleEndIntoBoxFace", WorldShape::capsule({0, 1.6f, 0}, unturned, 0.2f, 1),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), true},
        Overlap{"CapsulePastBoxCorner", WorldShape::capsule({0.75f, 0, 0.75f}, unturned, 0.3f, 1),
                WorldShape::box({0, 0, 0}, unturned, unitHalf), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldShapeTest, BoundsOfATurnedBoxEncloseItsCorners) {
    Bounds b = WorldShape::box({1, 2, 3}, yawed(45), unitHalf).bounds();
    // Half the diagonal of the unit square footprint, sqrt(0.25 + 0.25), about 0.707. Yaw leaves
    // the height alone, so y still reaches 2 + 0.5.
    float reach = std::sqrt(0.5f);
    EXPECT_NEAR(b.min.x, 1 - reach, 1e-5f);
    EXPECT_NEAR(b.max.z, 3 + reach, 1e-5f);
    EXPECT_NEAR(b.max.y, 2.5f, 1e-5f);
}

TEST(ColliderShapeTest, FollowsTheTransformsOfTheObjectAndItsParents) {
    GameObject holder("Holder");
    holder.transform().setLocalPosition({10, 0, 0});
    holder.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    holder.transform().setLocalScale(glm::vec3(2.0f));
    GameObject& animal = holder.createChild("Animal");
    animal.transform().setLocalPosition({0, 0, 1});
    // Both colliders share one object, so they must pick up the same chain of transforms while
    // keeping their own centre and size.
    auto& sphere = animal.addComponent<SphereCollider>();
    sphere.setRadius(0.5f);
    sphere.setCenter({0, 1, 0});
    auto& box = animal.addComponent<BoxCollider>();
    box.setSize({1, 2, 4});

    // The child's local z of 1, turned towards +x and doubled: 2 along +x from the holder.
    WorldShape s = sphere.worldShape();
    // The collider's centre is offset by 1 in local y, which the holder's scale doubles to 2.
    EXPECT_NEAR(glm::distance(s.center(), glm::vec3(12, 2, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(s.radius(), 1.0f);
    // The shape must agree with the transform's own mapping of the same local point, not just with
    // the worked number.
    EXPECT_NEAR(glm::distance(s.center(), animal.transform().transformPoint(sphere.center())), 0.0f, 1e-5f);

    WorldShape b = box.worldShape();
    // Half of the size (1, 2, 4), doubled by the inherited scale. Half extents stay in the box's
    // own axes, so the rotation doesn't swap them.
    EXPECT_NEAR(glm::distance(b.halfExtents(), glm::vec3(1, 2, 4)), 0.0f, 1e-5f);
    Bounds bounds = b.bounds();
    // The bounds are along the world axes: the quarter turn lays the box's length of 8 along x and
    // its width of 2 along z.
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 8.0f, 1e-4f);
    EXPECT_NEAR(bounds.max.z - bounds.min.z, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace fen::test
